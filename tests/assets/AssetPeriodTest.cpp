#include <taxation/assets/AIALimitCalculation.h>
#include <taxation/corptax/CorpTaxAccountPeriods.h>

#include <tests/assets/AssetFixture.h>
#include <tests/support/RoundTrip.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

using testing::ElementsAre;

class AssetPeriodTest : public AssetFixture {
protected:
    /// 1,000 brought forward; 200 added and 180 written down in the first CTAP; sold in the second.
    counted_ptr<CAssetPeriod> Sold(int options, double proceeds, qdt_DATE_VALUE bought = Date(1, 6, 2021)) {
        Sql("DELETE FROM FixedAsset_asset");  // A new asset never replaces the one of the last case.
        StoreAsset(kPlant, 1, bought, [&](CAsset& asset) {
            asset.SetAdditionalFlags(options);
            asset.SetDisposal_date(Date(1, 2, 2023));
        });
        StoreAssetPeriod(period, kPlant, 1, [&](PeriodRecord& record) {
            record.SetWdv_bf(1'000);
            record.SetAdd_value(200);
            record.SetAdd_ctap1(200);
            record.SetWda(180);
            record.SetWda_ctap1(180);
            record.SetDisp_flag('Y');
            record.SetDisp(proceeds);
        });
        Broker::Event(Broker::EVENT_ASSETS_CHANGED, client, kChart, period);
        return AssetPeriods()->GetAssetPeriod(kPlant, 1);
    }
};

TEST_F(AssetPeriodTest, ReadsEveryColumnOfTheProperRecords) {
    const auto fields = EACH_FIELD(ASSET_PERIOD_FIELDS);
    StoreAssetPeriod(period, kPlant, 1, [&](PeriodRecord& record) {
        FillDistinct(record, fields);
        record.SetApplies_at_ten_percent('Y');
    });
    StoreAssetPeriod(period, 0, 1);
    StoreAssetPeriod(period, kPlant, -1);
    StoreAssetPeriod(earlierPeriod, kPlant, 2);

    ASSERT_EQ(AssetPeriods()->GetNumberOfAssetPeriods(), 1);
    const auto read = AssetPeriods()->GetAssetPeriod(0);
    ExpectDistinct(*read, fields);
    EXPECT_EQ(read->GetAppliesAtTenPercent(), 'Y');
    EXPECT_FALSE(AssetPeriods()->GetAssetPeriod(1));

    // Its asset is not in the register.
    EXPECT_EQ(read->GetOtherAllow(CTAP_FIRST), 0);
    EXPECT_FALSE(AssetPeriods()->GetHasSpecialWDA());
}

TEST_F(AssetPeriodTest, CarriesTheValueThroughTheCTAPsUntilTheSale) {
    const auto record = Sold(0, 1'500);
    EXPECT_EQ(record->GetWDVBFForCTAP(1), 1'000);
    EXPECT_EQ(record->GetWDVBFForCTAP(2), 1'020);
    EXPECT_EQ(record->GetWDVBFForCTAP(5), 0);
    EXPECT_FALSE(record->GetIsDisposalInCTAP(1));
    EXPECT_TRUE(record->GetIsDisposalInCTAP(2));
    EXPECT_FALSE(record->GetIsDisposalInCTAP(3));
    EXPECT_EQ(record->CalculateBalancingCharge(start, end), 480);

    record->GetAsset()->SetDisposal_date(Date(31, 12, 2022));
    EXPECT_EQ(record->GetWDVBFForCTAP(2), 0);
    record->GetAsset()->SetDisposal_date({});
    EXPECT_EQ(record->GetWDVBFForCTAP(2), 1'020);
}

TEST_F(AssetPeriodTest, EachKindOfAssetBalancesInItsOwnBoxes) {
    // Of the second CTAP's 181 days, 90 lie before 1 April 2023: 1,810 is uplifted by 270, and 181 by 27. A
    // super-deduction asset is charged on its proceeds so raised, whatever value it was written down to, and
    // never has a balancing allowance.
    const struct {
        const char* name;
        int options;
        double proceeds;
        std::vector<double> otherSuperAndFull;
    } cases[] = {
        {"ordinary, at a profit", 0, 1'500, {0, 480, 0, 0, 0, 0}},
        {"ordinary, at a loss", 0, 900, {120, 0, 0, 0, 0, 0}},
        {"50% from an earlier period", AssetOption::FYA50, 900, {120, 0, 0, 0, 0, 0}},
        {"super-deduction, for more than its value", AssetOption::SuperDeduction, 1'810, {0, 0, 0, 2'080, 0, 0}},
        {"super-deduction, for less than its value", AssetOption::SuperDeduction, 181, {0, 0, 0, 208, 0, 0}},
        {"full expensing, at a profit", AssetOption::FullExpensingFYA100, 1'500, {0, 0, 0, 0, 0, 480}},
        {"full expensing, at a loss", AssetOption::FullExpensingFYA100, 900, {0, 0, 0, 0, 120, 0}},
    };
    for (const auto& c : cases) {
        const auto r = Sold(c.options, c.proceeds);
        const std::vector boxes{r->GetOtherAllow(CTAP_SECOND),
                                r->GetOtherCharges(CTAP_SECOND),
                                r->GetSuperDeductionAllow(CTAP_SECOND),
                                r->GetSuperDeductionCharges(CTAP_SECOND),
                                r->GetFullExpensingFYA100Allow(CTAP_SECOND),
                                r->GetFullExpensingFYA100Charges(CTAP_SECOND)};
        EXPECT_THAT(boxes, testing::Pointwise(testing::DoubleNear(1e-6), c.otherSuperAndFull)) << c.name;
    }

    const auto superDeduction = Sold(AssetOption::SuperDeduction, 1'000);
    EXPECT_EQ(superDeduction->GetSuperDeductionAllow(CTAP_FIRST), 180);
    EXPECT_DOUBLE_EQ(superDeduction->CalculateBalancingCharge(start, Date(31, 12, 2022)), 180 + 1'300 - 1'000 - 260);
}

TEST_F(AssetPeriodTest, ASuperDeductionDisposalIsChargedOnItsProceedsRaisedByTheFactorOfItsCTAP) {
    // Bought on 1 June 2022 and claimed in the first CTAP, at 130% of the cost or at the cost. The charge is
    // the proceeds, no more than the cost, times the factor of the CTAP of the sale: 1.3 in 2022; in 1 January
    // to 30 June 2023, of whose 181 days 90 fall before 1 April 2023, 1 + 0.3 x 90/181; and 1 from 1 July
    // 2023. The written-down value that the claim left plays no part.
    const long laterPeriod = AddAccountPeriod(client, Day(30, 6, 2024));
    const struct {
        const char* name;
        double claimed;  // as a share of the cost
        qdt_DATE_VALUE sold;
        double cost, proceeds, charge;
    } cases[] = {
        // 18,501 + 18,501 x 0.3 x 90/181 = 18,501 + 2,759.82
        {"claimed at 130%, sold in 2023", 1.3, Date(1, 5, 2023), 18'501, 18'501, 21'260.82},
        {"claimed at 100%, sold in 2023", 1, Date(1, 5, 2023), 18'501, 18'501, 21'260.82},
        // 3,441 x 1.3
        {"claimed at 130%, sold in 2022", 1.3, Date(1, 11, 2022), 3'441, 3'441, 4'473.30},
        {"claimed at 100%, sold in 2022", 1, Date(1, 11, 2022), 3'441, 3'441, 4'473.30},
        // 10,000 x 1.3: the proceeds count only up to the cost.
        {"sold for more than its cost", 1.3, Date(1, 11, 2022), 10'000, 12'500, 13'000},
        // 4,000 x 1, although the claim left -3,000 to bring forward.
        {"sold after the super-deduction ended", 1.3, Date(1, 9, 2023), 10'000, 4'000, 4'000},
        {"sold after it ended for more than its cost", 1, Date(1, 9, 2023), 10'000, 12'500, 10'000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sql("DELETE FROM FixedAsset_asset");
        StoreAsset(kPlant, 1, Date(1, 6, 2022), [&](CAsset& asset) {
            asset.SetAdditionalFlags(AssetOption::SuperDeduction);
            asset.SetPrice(c.cost);
            asset.SetDisposal_date(c.sold);
            asset.SetDisposal_value(c.proceeds);
        });
        const bool soldLater = c.sold > end;
        StoreAssetPeriod(period, kPlant, 1, [&](PeriodRecord& record) {
            record.SetAdd_value(c.cost);
            record.SetAdd_ctap1(c.cost);
            record.SetWda(c.cost * c.claimed);
            record.SetWda_ctap1(c.cost * c.claimed);
            record.SetDisp_flag(soldLater ? '\0' : 'Y');
            record.SetDisp(soldLater ? 0 : c.proceeds);
        });
        StoreAssetPeriod(laterPeriod, kPlant, 1, [&](PeriodRecord& record) {
            record.SetWdv_bf(c.cost - c.cost * c.claimed);
            record.SetDisp_flag(soldLater ? 'Y' : '\0');
            record.SetDisp(soldLater ? c.proceeds : 0);
        });
        for (const long p : {period, laterPeriod}) Broker::Event(Broker::EVENT_ASSETS_CHANGED, client, kChart, p);

        const auto record = Broker::GetAssetPeriodCollection(client, kChart, soldLater ? laterPeriod : period)
                                ->GetAssetPeriod(kPlant, 1);
        const CTAPNo ctap = c.sold < Date(1, 1, 2023) || soldLater ? CTAP_FIRST : CTAP_SECOND;
        const auto dates =
            Broker::GetCorpTaxAccountPeriodCollection(client, soldLater ? laterPeriod : period)->GetCTAP(ctap);
        EXPECT_NEAR(record->GetSuperDeductionCharges(ctap), c.charge, 0.005);
        EXPECT_NEAR(record->GetChargeOrAllowance(ctap), c.charge, 0.005);
        EXPECT_NEAR(record->CalculateBalancingCharge(qdt_DATE_VALUE(dates->GetStartDate()),
                                                     qdt_DATE_VALUE(dates->GetEndDate())),
                    c.charge, 0.005);
        EXPECT_EQ(record->GetSuperDeductionAllow(ctap), 0);
        EXPECT_EQ(record->GetOtherCharges(ctap), 0);
        if (ctap == CTAP_SECOND) {
            EXPECT_DOUBLE_EQ(record->GetSuperDeductionAllow(CTAP_FIRST), c.cost * c.claimed);
        }
    }
}

TEST_F(AssetPeriodTest, TheRateOfWritingDown) {
    EXPECT_TRUE(Sold(AssetOption::FYA50, 0)->GetIsAssetAllowanceAt20Percent());
    EXPECT_TRUE(AssetPeriods()->GetHasGeneralWDA());
    EXPECT_FALSE(AssetPeriods()->GetHasSpecialWDA());
    EXPECT_FALSE(AssetPeriods()->GetHasWDA(POOL_TYPE_WITHOUT_WDA));

    const auto boughtNow = Sold(AssetOption::FYA50, 0, start);
    EXPECT_EQ(boughtNow->GetAppliesAtTenPercent(), 'Y');
    EXPECT_EQ(boughtNow->GetOtherAllow(CTAP_FIRST), 0);
    EXPECT_TRUE(boughtNow->GetHasSpecialWDA());
    EXPECT_FALSE(boughtNow->GetHasGeneralWDA());
    boughtNow->GetAsset()->SetCAexclude_flag('Y');
    EXPECT_FALSE(AssetPeriods()->GetHasSpecialWDA());

    EXPECT_FALSE(Sold(AssetOption::EnterpriseZone, 0)->GetIsAssetAllowanceAt20Percent());
}

TEST_F(AssetPeriodTest, TotalsTheAIAOfShortLifeAssets) {
    for (const long assetNo : {1, 2, 3, 4, 5}) {
        StoreAsset(kPlant, assetNo, assetNo == 4 ? start - 1 : start,
                   [&](CAsset& asset) { asset.SetPooled_flag(assetNo == 5 ? 'Y' : 'N'); });
        StoreAssetPeriod(period, kPlant, assetNo, [&](PeriodRecord& record) {
            record.SetAia(1'000.4);
            record.SetAia_ctap1(1'000.4);
            record.SetPtef1(1);
            record.SetPtef2(assetNo == 2 ? 3 : 0);
            record.SetPte(assetNo == 3 ? 25 : 0);
        });
    }
    const auto shortLife = [&](long trade) {
        return Register()->GetAIAClaimedForShortLifeAssets(client, kChart, period, start, end, 1, trade);
    };
    EXPECT_DOUBLE_EQ(AssetPeriods()->GetTotalAIA(), 5'002);
    EXPECT_DOUBLE_EQ(AssetPeriods()->GetAIA(1, start, end), 1'000.4 + 667 + 750);
    EXPECT_EQ(AssetPeriods()->GetAIA(2, start, end), 0);
    EXPECT_EQ(AssetPeriods()->GetAssetPeriod(1)->GetAIAWithPrivateUse(1, start, end), 667);
    // The AIA claimed uses up the limit in full, whatever share of it private use takes away later.
    EXPECT_DOUBLE_EQ(shortLife(0), 3 * 1'000.4);
    Register()->GetAsset(kPlant, 2)->SetMultipleTradeID(4);
    EXPECT_DOUBLE_EQ(shortLife(4), 1'000.4);

    const auto details = Broker::GetAIALimitCalculation()->GetAIADetails(
        client, kChart, period, Register(), 1, start, Date(31, 12, 2022), start, 1'000'000, 11, 22, 33, CTAP_FIRST, 4);
    EXPECT_DOUBLE_EQ(details->GetAIAAvailable(0), 1'000'000 - 11 - 1'000.4);

    Register()->GetAsset(kPlant, 1)->SetAssetNo(9);
    EXPECT_EQ(AssetPeriods()->GetAIA(1, start, end), 667 + 750);
}

// The totals find each record's asset by its key, whatever order the host has put the register in. Of two
// assets that a host has given one key, the record goes with the first in the register's order.
TEST_F(AssetPeriodTest, TotalsFindTheAssetsOfARegisterInAnyOrder) {
    for (const long assetNo : {1, 2, 3, 4}) {
        StoreAsset(kPlant, assetNo, start + (4 - assetNo),
                   [&](CAsset& asset) { asset.SetPooled_flag(assetNo == 3 ? 'Y' : 'N'); });
        if (assetNo != 2) {
            StoreAssetPeriod(period, kPlant, assetNo,
                             [&](PeriodRecord& record) { record.SetAia_ctap1(100 * assetNo); });
        }
    }
    const auto totals = [&] {
        return std::pair(AssetPeriods()->GetAIA(1, start, end),
                         Register()->GetAIAClaimedForShortLifeAssets(AssetPeriods(), start, end, 1, 0));
    };
    ASSERT_EQ(totals(), std::pair(100.0 + 400, 100.0 + 400));

    Register()->SortByDateOfPurchase();
    ASSERT_EQ(KeysOf(*Register()), "523/4 523/3 523/2 523/1");
    EXPECT_EQ(totals(), std::pair(100.0 + 400, 100.0 + 400));

    // The pooled asset 3 now comes first under the key 1, and no asset has the key 3.
    Register()->GetAsset(kPlant, 3)->SetAssetNo(1);
    EXPECT_EQ(totals(), std::pair(400.0, 400.0));
}

TEST_F(AssetPeriodTest, SetGroupMovesTheRecordButNeverOntoAnother) {
    const auto record = Sold(0, 0);
    StoreAssetPeriod(period, kCars, 1);
    EXPECT_FALSE(record->SetGroup(kCars, 1));
    EXPECT_TRUE(record->SetGroup(kCars, 2));
    EXPECT_FALSE(record->SetGroup(kCars, 3));
    EXPECT_EQ(Sql("SELECT Group_no, Asset_no, Wda FROM AssetPeriod_Default"), "525|1|0.0\n525|2|180.0");
}

TEST_F(AssetPeriodTest, MovesTheRecordsThatGoWithTheAssetTogether) {
    const auto record = Sold(0, 0);
    for (const short type : {1, 7, 8}) {
        CFixedAssetBaseDAO associated;
        associated.SetBus_recno(client.InternalId());
        associated.SetRecord_type(type);
        associated.SetChartName(kChart);
        associated.SetGroup(kPlant);
        associated.SetAsset_recno(1);
        ASSERT_TRUE(associated.Update());
    }
    const auto stored = [&] { return Sql("SELECT \"Group\", Asset_recno, Policy_index FROM FixedAssetBase"); };
    EXPECT_TRUE(record->SetAssociatedVOKFKeys(3));

    RefuseWrites("FixedAssetBase", "row.Record_type = 1");
    EXPECT_FALSE(record->SetAssociatedVOKFKeys(kCars, 2, 4));
    EXPECT_THAT(TakeReports(), testing::SizeIs(1));
    EXPECT_EQ(stored(), "523|1|3\n523|1|3\n523|1|0");

    AllowWrites("FixedAssetBase");
    EXPECT_TRUE(record->SetAssociatedVOKFKeys(kCars, 2, 4));
    EXPECT_EQ(stored(), "525|2|4\n525|2|4\n523|1|0");
    EXPECT_EQ(KeysOf(*Register(true)), "523/1");
}

const ProcessWork<AssetPeriodTest> kMoveTheRecordsToCar2([](AssetPeriodTest& test) {
    test.Sql("UPDATE FixedAssetBase SET \"Group\" = 525, Asset_recno = 2");
    return true;
});

TEST_F(AssetPeriodTest, AMoveOfRecordsThatAnotherHostHasMovedIsFalse) {
    const auto record = Sold(0, 0);
    CFixedAssetBaseDAO associated;
    associated.SetBus_recno(client.InternalId());
    associated.SetRecord_type(1);
    associated.SetChartName(kChart);
    associated.SetGroup(kPlant);
    associated.SetAsset_recno(1);
    ASSERT_TRUE(associated.Update());
    InAnotherProcess(kMoveTheRecordsToCar2);

    EXPECT_FALSE(record->SetAssociatedVOKFKeys(3));
    EXPECT_THAT(TakeReports(), ElementsAre(testing::Field(&ErrorReport::message, testing::HasSubstr("not moved"))));
    EXPECT_EQ(Sql("SELECT \"Group\", Asset_recno, Policy_index FROM FixedAssetBase"), "525|2|0");
}

TEST_F(AssetPeriodTest, RecordsMoveWholeOrNotAtAll) {
    const auto record = Sold(0, 0);
    for (const auto& [asset, type] : {std::pair(1, 1), std::pair(1, 7), std::pair(2, 7)}) {
        CFixedAssetBaseDAO associated;
        associated.SetBus_recno(client.InternalId());
        associated.SetRecord_type(static_cast<short>(type));
        associated.SetChartName(kChart);
        associated.SetGroup(kPlant);
        associated.SetAsset_recno(asset);
        ASSERT_TRUE(associated.Update());
    }
    const auto stored = [&] { return Sql("SELECT Asset_recno, Record_type FROM FixedAssetBase"); };
    const std::string before = stored();

    // Asset 2 has a record of type 7 already, so neither of asset 1's records moves.
    EXPECT_FALSE(record->SetAssociatedVOKFKeys(kPlant, 2, 0));
    EXPECT_THAT(TakeReports(), ElementsAre(testing::Field(&ErrorReport::message, testing::HasSubstr("not moved"))));
    EXPECT_EQ(stored(), before);
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
