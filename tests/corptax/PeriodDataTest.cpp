/*
 * Checks the capital allowance pools and losses kept for each tax period, and the two classes that
 * write to the same records. CPeriodData holds the whole record, while CTradingLossesCTAPRecord
 * reads and writes only the losses in it and must respect the rest. New creates a page for one
 * fixed period and trade, and the tax period with its onlyOneCTAP flag decides the record type.
 * The pool tests work in memory, and the others save and then read back through a page, the Broker
 * or plain SQL.
 */
#include <taxation/corptax/PeriodData.h>
#include <taxation/corptax/TradingLossesCTAPRecord.h>

#include <tests/support/RoundTrip.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

constexpr KOMA_INT_REF kClient{ClientKind::Business, 12};
constexpr long kPeriod = 5;
constexpr long kTrade = 3;

using PeriodDataTest = TaxationTest;

counted_ptr<CPeriodData> New(CTAPNo ctap = CTAP_FIRST, bool onlyOneCTAP = false) {
    return CPeriodData::Create(kPeriod, ctap, kTrade, onlyOneCTAP);
}

TEST_F(PeriodDataTest, RoundTripsInAllFiveVariants) {
    const struct {
        CTAPNo ctap;
        bool onlyOneCTAP;
        // With onlyOneCTAP set the type is 1 even for the third period, which otherwise has type
        // 17.
        int recordType;
    } kVariants[] = {
        {CTAP_THIRD, true, 1},   {CTAP_FIRST, false, 2},   {CTAP_SECOND, false, 3},
        {CTAP_THIRD, false, 17}, {CTAP_FOURTH, false, 18},
    };
    for (const auto& variant : kVariants) {
        SCOPED_TRACE(variant.recordType);
        const auto shared = [&] {
            return Broker::GetPeriodData(kClient, kPeriod, variant.ctap, kTrade, variant.onlyOneCTAP);
        };
        // Checked before anything is stored for this variant, so it also shows that the records of
        // earlier variants are not mistaken for it, such as the two that use CTAP_THIRD.
        EXPECT_FALSE(shared()->IsPopulated());
        ExpectRoundTrip([&] { return New(variant.ctap, variant.onlyOneCTAP); }, EACH_FIELD(PERIOD_DATA_FIELDS));
        EXPECT_EQ(shared()->GetRecord_type(), variant.recordType);
    }
    // Values outside the four real periods have no record, so saving and reading both fail.
    EXPECT_FALSE(New(CTAP_UNDEFINED)->EnsurePersisted());
    EXPECT_FALSE(New(CTAP_END)->EnsurePopulated());
}

TEST_F(PeriodDataTest, ThreeFieldsHaveColumnsOfAnotherName) {
    const auto page = New(CTAP_THIRD);
    page->SetSp_wdvcf(1);
    page->SetTradingChargesBroughtForward(2);
    page->SetTradingChargesCarriedForward(3);
    // This has no effect on what is stored: the row below has 17, which follows from the tax
    // period.
    page->SetRecord_type(99);
    ASSERT_TRUE(page->EnsurePersisted());
    EXPECT_EQ(Sql("SELECT Period_recno, Record_type, Multiple_trade_id, Sp_wdvc, Bf_charges, Cf_charges "
                  "FROM BusinessTaxAP_bus_tax_ctap3"),
              "5|17|3|1.0|2.0|3.0");
}

TEST_F(PeriodDataTest, CopyTakesThePeriodButNotTheCTAP) {
    const auto other = CPeriodData::Create(8, CTAP_SECOND, 0, false);
    other->SetGp_add(700);
    const auto page = New();
    // The source has period 8, the second tax period and trade 0. The page takes period 8 and the
    // figures but keeps its own tax period and trade 3, as the lookup below shows.
    page->Copy(other->Clone());
    page->Copy({});
    ASSERT_TRUE(page->EnsurePersisted());
    EXPECT_EQ(Broker::GetPeriodData(kClient, 8, CTAP_FIRST, kTrade, false)->GetGp_add(), 700);

    // Clearing resets the figures but keeps the key, and a character field becomes a space.
    page->Clear();
    EXPECT_EQ(page->GetGp_balca(), ' ');
    EXPECT_EQ(page->GetPeriod_recno(), 8);
}

TEST_F(PeriodDataTest, PoolsCarriedForward) {
    // Every field starts with a large value of its own, so a term too many or too few would show.
    const auto page = New();
    // Has to come before the setters below, or it would overwrite their values.
    FillDistinct(*page, EACH_FIELD(PERIOD_DATA_FIELDS));
    // Only a capital Y marks the last year, so the pools are still carried forward here.
    page->SetLast_yr('y');
    page->SetGp_wdv_bf(10000);
    page->SetGp_add(5000);
    page->SetGp_disp(900);
    page->SetGp_write_off_small_pool_value(100);
    page->SetGp_wda(2520);
    page->SetGp_add_fya(800);
    page->SetGp_fya(400);
    page->SetGp_add_fya40(1000);
    page->SetGp_fya40(410);
    page->SetGp_add_fya100(70);
    page->SetGp_fya100(60);
    page->SetGp_add_aia(3000);
    page->SetGp_aia(2999);
    page->SetSp_wdv_bf(20000);
    page->SetSp_fromLLP(600);
    page->SetSp_add(4000);
    page->SetSp_disp(500);
    page->SetSp_write_off_small_pool_value(50);
    page->SetSp_wda(1443);
    page->SetSp_add_fya100(90);
    page->SetSp_fya100(80);
    page->SetSp_add_aia(7000);
    page->SetSp_aia(6998);
    page->SetSp_add_fya50(2000);
    page->SetSp_fya50(1000);
    page->SetSp_add_fullexpfya50(600);
    page->SetSp_fullexpfya50(300);
    page->SetMp_wdv_bf(100);
    page->SetMp_add(400);
    page->SetMp_disp(300);
    page->SetMp_wda(50);
    // The main pool gives 10000 + 5000 - 900 - 100 - 2520 = 11480. Each kind of first-year or
    // investment addition then adds what its allowance left over, for example 1000 - 410 = 590.
    EXPECT_EQ(page->CalculateGPoolWDVCarriedForwards(), 11480 + 400 + 590 + 10 + 1);
    // Here 20000 + 600 + 4000 - 500 - 50 - 1443 = 22607, followed by the remainders of the four
    // separate additions.
    EXPECT_EQ(page->CalculateSPoolWDVCarriedForwards(), 22607 + 10 + 2 + 1000 + 300);
    EXPECT_EQ(page->CalculateMPoolWDVCarriedForwards(), 150);

    page->SetMp_add(0);
    // Without the addition the sum is 100 - 300 - 50 = -250, which is raised to 0.
    EXPECT_EQ(page->CalculateMPoolWDVCarriedForwards(), 0) << "a pool is never negative";
    page->SetLast_yr('Y');
    EXPECT_EQ(page->CalculateGPoolWDVCarriedForwards(), 0);
}

TEST_F(PeriodDataTest, AIAAdditionsMustBeAssignedToAFinancialYear) {
    const auto page = New();
    EXPECT_FALSE(page->ArePoolsInvalid());
    page->SetGp_add_aia(1000);
    EXPECT_TRUE(page->IsGeneralPoolAIAInvalid() && page->ArePoolsInvalid());
    // Assigning 1 out of 1000 is enough: the check asks whether a year has been given, not whether
    // the amounts agree.
    page->SetGp_add_aia_fy2(1);
    EXPECT_FALSE(page->ArePoolsInvalid());
    page->SetSp_add_aia(1000);
    EXPECT_TRUE(page->IsSpecialPoolAIAInvalid() && page->ArePoolsInvalid());
    page->SetSp_add_aia_fy3(1000);
    EXPECT_FALSE(page->ArePoolsInvalid());
}

TEST_F(PeriodDataTest, ZeroLossesDeleteTheRecordOnlyWhenItHoldsNothingElse) {
    CTradingLossesCTAPRecord losses(CTAP_FIRST, kPeriod, kTrade);
    // The losses start at zero, and Write does not create a record just to hold zeros.
    EXPECT_FALSE(losses.Write()) << "no record and nothing to store";

    const auto page = New();
    page->SetGp_add(700);
    page->SetLoss_bf(100);
    ASSERT_TRUE(page->EnsurePersisted());
    // The record still holds the addition of 700, so only the loss of 100 is set to zero and the
    // record stays.
    EXPECT_TRUE(losses.Write());
    ASSERT_TRUE(page->EnsurePopulated(true));
    EXPECT_EQ(page->GetGp_add(), 700);
    EXPECT_EQ(page->GetLoss_bf(), 0);

    page->SetGp_add(0);
    ASSERT_TRUE(page->EnsurePersisted());
    // With the addition gone as well nothing is left, so this write removes the record and the
    // forced read finds none.
    EXPECT_TRUE(losses.Write());
    EXPECT_FALSE(page->EnsurePopulated(true));
}

TEST_F(PeriodDataTest, TheLossesRecordGivesTheResultOfItsWrite) {
    constexpr const char* kTable = "BusinessTaxAP_bus_tax_ctap2";
    CTradingLossesCTAPRecord losses(CTAP_SECOND, kPeriod, kTrade);
    // Leaves broughtForward in the losses object after the refusal, so the next successful Write
    // stores it.
    const auto expectRefusal = [&](double broughtForward) {
        losses.BroughtForward = broughtForward;
        RefuseWrites(kTable);
        EXPECT_FALSE(losses.Write());
        EXPECT_THAT(TakeReports(), testing::Not(testing::IsEmpty()));
        AllowWrites(kTable);
    };
    // The three refusals cover different writes: no record exists yet at the first, the second
    // changes one, and the third would delete it because all its values are zero.
    expectRefusal(100);
    losses.AmountToCarryForwardOverridden = true;
    ASSERT_TRUE(losses.Write());
    expectRefusal(200);
    losses.AmountToCarryForwardOverridden = false;
    expectRefusal(0);

    ASSERT_TRUE(losses.Read());
    // Neither later refusal touched the record: Read replaces the 0 and false in memory with the
    // stored 100 and true.
    EXPECT_EQ(losses.BroughtForward, 100);
    EXPECT_TRUE(losses.AmountToCarryForwardOverridden);
    EXPECT_FALSE(CTradingLossesCTAPRecord(CTAP_SECOND, kPeriod, 0).Read());

    losses.Close();
    // Write gives false, so Read is evaluated as well, and both must fail once the record is
    // closed.
    EXPECT_FALSE(losses.Write() || losses.Read());
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
