#include <taxation/legislation/TaxRates.h>
#include <taxation/platform/records/TaxRatesRecords.h>

#include <tests/support/Fixture.h>
#include <tests/support/RoundTrip.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

using TaxRates = TaxationTest;

#define READ_FIELD(...) DOVU_FIELD_ROW(READ_FIELD_OF, __VA_ARGS__)
#define READ_FIELD_OF(Type, Name, Column, Getter, Setter) visit(#Name, object.Getter(), nullptr);

TEST_F(TaxRates, EachColumnAndEachArgumentReachesItsOwnGetter) {
    const auto eachField = EACH_FIELD_OF(TAX_RATES_FIELDS(READ_FIELD));
    CTaxRates_DefaultDAO record;
    FillDistinct(record, EACH_FIELD_OF(TAX_RATES_KEY(TEST_FIELD) TAX_RATES_COLUMNS(TEST_FIELD)));
    ASSERT_TRUE(record.Update());
    ExpectDistinct(*Broker::GetTaxRates()->GetFirstTaxRatesDetail(), eachField);

    const auto created =
        CTaxRatesDetail::Create(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21);
    int place = 0;
    eachField(*created, [&](const char* name, auto value, auto) { EXPECT_EQ(value, ++place) << name; });
}

TEST_F(TaxRates, ARowIsInForceUntilTheNextBegins) {
    for (const auto& [year, rate] : {std::pair(2023, 0.25), {2022, 0.19}}) {
        CTaxRates_DefaultDAO record;
        record.SetStart_date(Day(1, 4, year));
        record.SetMain_ctax(rate);
        ASSERT_TRUE(record.Update());
    }
    const auto rates = Broker::GetTaxRates();
    EXPECT_FALSE(rates->GetTaxRatesDetail(Day(31, 3, 2022)));
    EXPECT_EQ(rates->GetTaxRatesDetail(Day(31, 3, 2023))->GetMainCtax(), 0.19);
    EXPECT_EQ(rates->GetTaxRatesDetail(Day(1, 4, 2023))->GetMainCtax(), 0.25);
}

TEST_F(TaxRates, AnUnreadableTableIsTriedAgainButAnEmptyOneCountsAsRead) {
    AddBusiness({});
    BreakTable("TaxRates_Default");
    EXPECT_FALSE(Broker::GetTaxRates()->IsPopulated());
    EXPECT_EQ(TakeReports().size(), 1u);

    MendTable("TaxRates_Default");
    EXPECT_TRUE(Broker::GetTaxRates()->IsPopulated());
    EXPECT_FALSE(Broker::GetTaxRates()->GetFirstTaxRatesDetail());
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
