/*
 * Checks the capital allowance claims of one client and year, from the netting of allowances
 * against charges to the rows in the table. The broker hands out a collection with four claims,
 * one for each period, and repeated calls see the same unsaved edits until Restart. Persist writes
 * the collection as a whole, and the tests break or refuse the table to see that a failure leaves
 * the stored rows as they were.
 */
#include <taxation/assets/ClaimsForCapitalAllowances.h>

#include <tests/support/RoundTrip.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

constexpr const char* kTable = "Corporations_ClaimsForCapitalAllowances";

class ClaimsTest : public TaxationTest {
protected:
    counted_ptr<CClaimsForCapitalAllowancesCollection> All() {
        return Broker::GetClaimsForCapitalAllowancesCollection(client, 5);
    }

    std::string StoredLandAllowances() {
        // Sums over all rows, so a second row or one overwritten with zero would change the
        // figure.
        return Sql(std::string("SELECT sum(CFCA_UKLandAndBuildingsCA) FROM ") + kTable);
    }

    const KOMA_INT_REF client{ClientKind::Business, 12};
};

TEST_F(ClaimsTest, RoundTrips) {
    ExpectRoundTrip([&] { return CClaimsForCapitalAllowances::Create(client, 5, CTAP_THIRD); },
                    EACH_FIELD(CLAIMS_FOR_CAPITAL_ALLOWANCES_FIELDS));
}

TEST_F(ClaimsTest, NetsAllowancesAgainstChargesAndStoresTheSums) {
    const auto claims = Broker::GetClaimsForCapitalAllowances(client, 5, CTAP_SECOND);
    // Leaves no mark on the stored row: the sum of 10, 20 and 100 is written in its place.
    claims->SetNonTradingChangesAndAllowancesCA(1);
    claims->SetUKLandAndBuildingsCA(10);
    claims->SetUKLandAndBuildingsBC(1);
    claims->SetForPurposesOfManagementOfBusinessCA(20);
    claims->SetForPurposesOfManagementOfBusinessBC(22);
    claims->SetOtherNonTradingCapitalAllowancesAndChargesCA(100);
    claims->SetOtherNonTradingCapitalAllowancesAndChargesBC(300);
    claims->SetNonTradingAnnualInvestmentAllowance(500);
    claims->SetBusinessPremisesRenovationBC(40);

    // A pair gives its difference on one side and 0 on the other: 10 less 1 is an allowance of 9,
    // while 20 less 22 is a charge of 2.
    EXPECT_EQ(claims->GetUKLandAndBuidlingsCapitalAllowances(), 9);
    EXPECT_EQ(claims->GetUKLandAndBuidlingsBalancingCharge(), 0);
    EXPECT_EQ(claims->GetBusinessManagementCapitalAllowances(), 0);
    EXPECT_EQ(claims->GetBusinessManagementBalancingCharges(), 2);
    EXPECT_EQ(claims->GetOtherNonTradingBalancingCharges(), 200);
    EXPECT_EQ(claims->GetNonTradeCapitalAllowances(), 500);
    // Charges of 1, 22 and 300 less allowances of 10, 20 and 100. The 500 of investment allowance
    // and the 40 for premises renovation stay out of it; the 40 counts with land and property
    // below, as 1 + 40.
    EXPECT_EQ(claims->GetNonTradingChargesAndAllowancesBalancingCharges(), 193);
    EXPECT_EQ(claims->GetLandAndPropertyBalancingCharges(), 41);

    ASSERT_TRUE(claims->EnsurePersisted());
    EXPECT_EQ(Sql("SELECT CTAPNumber, RecordType, CFCA_NonTradingChargesAndAllowancesCA, "
                  "CFCA_NonTradingChargesAndAllowancesBC FROM Corporations_ClaimsForCapitalAllowances"),
              "7|244|130.0|323.0");
}

TEST_F(ClaimsTest, AnEditedCloneIsCopiedBackAndStoredAsOneSave) {
    EXPECT_EQ(All()->Count(), 4);
    EXPECT_FALSE(Broker::GetClaimsForCapitalAllowances(client, 5, CTAP_TRADE_NA));
    All()->Get(CTAP_FIRST)->SetNonTradingBusinessPremisesRenovationAIA(9);

    const auto clone = All()->Clone();
    // The clone shows the stored 0 and not the unsaved 9, so it does not take over edits still in
    // memory.
    EXPECT_EQ(clone->Get(CTAP_FIRST)->GetNonTradingBusinessPremisesRenovationAIA(), 0);
    clone->Get(CTAP_FIRST)->demoFill();
    EXPECT_EQ(All()->Get(CTAP_FIRST)->GetElectricChargePointsAllowances(), 0);
    All()->Copy(clone);
    // Copying a collection onto itself must not empty it; the 9,999 read at the end depends on
    // that.
    All()->Copy(All());

    // Number 7 is the row of the second period, so a save that stopped halfway could leave the
    // first behind. The count of 0 shows that nothing stays.
    RefuseWrites(kTable, "row.CTAPNumber = 7");
    EXPECT_FALSE(All()->Persist());
    EXPECT_THAT(TakeReports(), testing::SizeIs(1));
    EXPECT_EQ(Sql(std::string("SELECT count(*) FROM ") + kTable), "0");

    AllowWrites(kTable);
    // The refused save must leave the claims marked as unsaved, or this second attempt would write
    // nothing.
    EXPECT_TRUE(All()->Persist());
    Restart();
    const auto copy = CClaimsForCapitalAllowances::Create(client, 6, CTAP_FOURTH);
    copy->Copy(All()->Get(CTAP_FIRST));
    EXPECT_EQ(copy->GetElectricChargePointsAllowances(), 9'999);
    // Copy takes over the period along with the amounts, although the target was created for the
    // fourth.
    EXPECT_EQ(copy->GetCTAPNo(), CTAP_FIRST);
    EXPECT_FALSE(copy->IsPopulated());
}

TEST_F(ClaimsTest, ASecondReadLeavesNoStaleRecordToOverwriteAnEdit) {
    // Reads once more into a collection that is already filled. The count must stay at 4, because
    // a leftover first claim with 0 could be saved over the 10.
    ASSERT_TRUE(All()->Populate());
    EXPECT_EQ(All()->Count(), 4);
    All()->Get(CTAP_FIRST)->SetUKLandAndBuildingsCA(10);
    ASSERT_TRUE(All()->Persist());
    EXPECT_EQ(StoredLandAllowances(), "10.0");
}

TEST_F(ClaimsTest, ACloneOfClaimsThatCouldNotBeReadIsNotSaved) {
    All()->Get(CTAP_FIRST)->SetUKLandAndBuildingsCA(10);
    ASSERT_TRUE(All()->Persist());
    Restart();

    // Broken before the clone reads and mended before it saves, so the refusal comes from the
    // failed read and not from the table. Saving would replace the stored 10 with an empty claim.
    BreakTable(kTable);
    const auto clone = All()->Clone();
    MendTable(kTable);
    EXPECT_FALSE(clone->EnsurePersisted());
    EXPECT_THAT(TakeReports(), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(StoredLandAllowances(), "10.0");
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
