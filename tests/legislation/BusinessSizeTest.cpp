/*
 * Checks how a business's size is stored for one accounting period and read back: by the law
 * object, by date, through the broker and through the object that edits it. The tests write the
 * period's entry either with that editor or as raw text, then compare what the readers make of it.
 * What the broker hands out can lag behind the store until an event refreshes it.
 */
#include <taxation/legislation/BusinessSize.h>
#include <taxation/legislation/BusinessTaxLegislation.h>
#include <taxation/platform/VariableData.h>

#include <tests/support/Fixture.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

class BusinessSizes : public TaxationTest {
protected:
    bool Store(int size) const {
        const auto edited = CBusinessSize::Create(period);
        edited->SetBusinessSize(static_cast<BusinessSize>(size));
        return edited->EnsurePersisted();
    }

    BusinessSize SizeOn(long date) const {
        return law.ReadBusinessSizeForClientAndDate(static_cast<unsigned long>(company.InternalId()), date);
    }

    // The order of these members matters: the period is added to the company, and its number is
    // then copied as unsigned.
    const KOMA_INT_REF company = AddBusiness({});
    const long periodRecNo = AddAccountPeriod(company, Day(31, 12, 2007));
    const unsigned long period = static_cast<unsigned long>(periodRecNo);
    CBusinessTaxLegislation law;
};

TEST_F(BusinessSizes, EachCodeAsTheThreeReadersSeeIt) {
    const struct {
        const char* code;
        int read, edited;
    } cases[] = {{nullptr, 0, 0}, {"S", 1, 1}, {"m", 2, 2}, {"L", 3, 3}, {"E", 4, 0}, {"Small", 4, 0}, {"", 4, 0}};
    // The cases share one period, so the absent code must stay first, before anything is written.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code ? c.code : "absent");
        if (c.code) vdx_data_put_upper(1, 1999, period, c.code, 0);
        EXPECT_EQ(law.ReadBusinessSize(period), c.read);

        CBusinessSizeForPeriod shared(periodRecNo);
        EXPECT_TRUE(shared.EnsurePopulated());
        EXPECT_EQ(shared.GetBusinessSize(), c.read);

        const auto edited = CBusinessSize::Create(period);
        // For a code such as "E" the editor reports failure and stays at 0, where the other two
        // readers answer 4.
        EXPECT_EQ(edited->EnsurePopulated(), c.edited != 0);
        EXPECT_EQ(edited->GetBusinessSize(), c.edited);
    }
}

TEST_F(BusinessSizes, AStoredSizeReachesTheBrokerWithTheNextAssetsEvent) {
    EXPECT_EQ(Broker::GetBusinessSizeForPeriod(periodRecNo)->GetBusinessSize(), BUSINESS_SIZE_NOT_RECORDED);
    ASSERT_TRUE(Store(BUSINESS_SIZE_MEDIUM));
    // The broker still answers from what it read before the save.
    EXPECT_EQ(Broker::GetBusinessSizeForPeriod(periodRecNo)->GetBusinessSize(), BUSINESS_SIZE_NOT_RECORDED);
    Broker::Event(Broker::EVENT_ASSETS_CHANGED, company);
    EXPECT_EQ(Broker::GetBusinessSizeForPeriod(periodRecNo)->GetBusinessSize(), BUSINESS_SIZE_MEDIUM);

    Restart();
    EXPECT_EQ(SizeOn(Day(31, 12, 2007)), BUSINESS_SIZE_MEDIUM);
    // The period ended the day before, so no size covers this date.
    EXPECT_EQ(SizeOn(Day(1, 1, 2008)), BUSINESS_SIZE_NOT_RECORDED);
}

TEST_F(BusinessSizes, ANumberThatIsNoSizeIsNotStored) {
    ASSERT_TRUE(Store(BUSINESS_SIZE_SMALL));
    EXPECT_FALSE(Store(5) || Store(-1));
    EXPECT_EQ(law.ReadBusinessSize(period), BUSINESS_SIZE_SMALL);
    // Saving "not recorded" succeeds, but the law object then reads the entry as "other".
    ASSERT_TRUE(Store(BUSINESS_SIZE_NOT_RECORDED));
    EXPECT_EQ(law.ReadBusinessSize(period), BUSINESS_SIZE_OTHER);
}

TEST_F(BusinessSizes, StorageFaultsAreReported) {
    BreakTable("VariableData");
    EXPECT_FALSE(Store(BUSINESS_SIZE_SMALL));
    EXPECT_EQ(SizeOn(Day(31, 12, 2007)), BUSINESS_SIZE_NOT_RECORDED);
    EXPECT_FALSE(Broker::GetBusinessSizeForPeriod(periodRecNo)->IsPopulated());
    // The failed save and the two failed reads leave three reports between them.
    EXPECT_EQ(TakeReports().size(), 3u);
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
