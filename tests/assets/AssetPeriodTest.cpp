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

    /// The allowances and the charges of other plant, of super-deduction and of full expensing.
    static std::vector<double> SixBoxes(const CAssetPeriod& r, CTAPNo ctap) {
        return {r.GetOtherAllow(ctap),
                r.GetOtherCharges(ctap),
                r.GetSuperDeductionAllow(ctap),
                r.GetSuperDeductionCharges(ctap),
                r.GetFullExpensingFYA100Allow(ctap),
                r.GetFullExpensingFYA100Charges(ctap)};
    }

    /// Plant of cost 10,000 sold on 1 May 2023, with the record of the period as `fill` makes it.
    counted_ptr<CAssetPeriod> SoldOn1May2023(
        qdt_DATE_VALUE bought, const std::function<void(PeriodRecord&)>& fill,
        const std::function<void(CAsset&)>& change = [](CAsset&) {}) {
        Sql("DELETE FROM FixedAsset_asset");
        StoreAsset(kPlant, 1, bought, [&](CAsset& asset) {
            asset.SetPrice(10'000);
            asset.SetDisposal_date(Date(1, 5, 2023));
            change(asset);
        });
        StoreAssetPeriod(period, kPlant, 1, [&](PeriodRecord& record) {
            fill(record);
            record.SetDisp_flag('Y');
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
        // After the 50% allowance, half of the 900 is charged on its own (FA 2021 s13), and the pool's 1,020
        // less the other half gives an allowance of 570, not a balance of 120.
        {"50% from an earlier period", AssetOption::FYA50, 900, {570, 450, 0, 0, 0, 0}},
        {"super-deduction, for more than its value", AssetOption::SuperDeduction, 1'810, {0, 0, 0, 2'080, 0, 0}},
        {"super-deduction, for less than its value", AssetOption::SuperDeduction, 181, {0, 0, 0, 208, 0, 0}},
        {"full expensing, at a profit", AssetOption::FullExpensingFYA100, 1'500, {0, 0, 0, 0, 0, 480}},
        {"full expensing, at a loss", AssetOption::FullExpensingFYA100, 900, {0, 0, 0, 0, 120, 0}},
    };
    for (const auto& c : cases) {
        const auto r = Sold(c.options, c.proceeds);
        const std::vector boxes = SixBoxes(*r, CTAP_SECOND);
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
    // 2023. The written-down value that the claim left plays no part. The super-deduction is given in the CTAP
    // in which the expenditure is incurred (FA 2021 s9), so one sold in that CTAP keeps it beside the charge.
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
        // 13,000 of allowance, and a charge of 4,000 x 1.3: 7,800 net.
        {"bought and sold in 2022", 1.3, Date(1, 10, 2022), 10'000, 4'000, 5'200},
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
        const bool soldInTheCTAPOfPurchase = ctap == CTAP_FIRST && !soldLater;
        EXPECT_DOUBLE_EQ(record->GetSuperDeductionAllow(ctap), soldInTheCTAPOfPurchase ? c.cost * c.claimed : 0);
        EXPECT_EQ(record->GetOtherCharges(ctap), 0);
        if (ctap == CTAP_SECOND) {
            EXPECT_DOUBLE_EQ(record->GetSuperDeductionAllow(CTAP_FIRST), c.cost * c.claimed);
        }
    }
}

TEST_F(AssetPeriodTest, AFullExpensingDisposalCountsForNoMoreThanItsCost) {
    // Bought on 1 June 2023 for 10,000 and expensed in the CTAP of purchase, at 100% or at 50% with 5,000 left
    // to bring forward; sold on 1 March 2024. The disposal value is at most the cost (CAA 2001 s62).
    const long laterPeriod = AddAccountPeriod(client, Day(30, 6, 2024));
    const struct {
        const char* name;
        int option;
        double claimed, proceeds, charge;
    } cases[] = {
        {"100%, sold at a profit", AssetOption::FullExpensingFYA100, 10'000, 12'000, 10'000},
        {"100%, sold at a loss", AssetOption::FullExpensingFYA100, 10'000, 4'000, 4'000},
        {"50%, sold at a profit", AssetOption::FullExpensingFYA50, 5'000, 12'000, 10'000 - 5'000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sql("DELETE FROM FixedAsset_asset");
        StoreAsset(kPlant, 1, Date(1, 6, 2023), [&](CAsset& asset) {
            asset.SetAdditionalFlags(c.option);
            asset.SetPrice(10'000);
            asset.SetDisposal_date(Date(1, 3, 2024));
            asset.SetDisposal_value(c.proceeds);
        });
        StoreAssetPeriod(period, kPlant, 1, [&](PeriodRecord& record) {
            record.SetAdd_value(10'000);
            record.SetAdd_ctap2(10'000);
            record.SetWda(c.claimed);
            record.SetWda_ctap2(c.claimed);
        });
        StoreAssetPeriod(laterPeriod, kPlant, 1, [&](PeriodRecord& record) {
            record.SetWdv_bf(10'000 - c.claimed);
            record.SetDisp_flag('Y');
            record.SetDisp(c.proceeds);
        });
        for (const long p : {period, laterPeriod}) Broker::Event(Broker::EVENT_ASSETS_CHANGED, client, kChart, p);

        const auto record = Broker::GetAssetPeriodCollection(client, kChart, laterPeriod)->GetAssetPeriod(kPlant, 1);
        const double box = c.option == AssetOption::FullExpensingFYA100
                               ? record->GetFullExpensingFYA100Charges(CTAP_FIRST)
                               : record->GetOtherCharges(CTAP_FIRST);
        EXPECT_EQ(box, c.charge);
        EXPECT_EQ(record->GetChargeOrAllowance(CTAP_FIRST), c.charge);
        EXPECT_EQ(record->CalculateBalancingCharge(Date(1, 7, 2023), Date(30, 6, 2024)), c.charge);
    }
}

TEST_F(AssetPeriodTest, ADisposalValueCountsForNoMoreThanTheCost) {
    // Plant of cost 10,000 sold on 1 May 2023 for 12,000. The disposal value is at most the qualifying
    // expenditure (CAA 2001 s62), whatever the allowance: 10,000 less what is left to set against it.
    const struct {
        const char* name;
        qdt_DATE_VALUE bought;
        double broughtForward, writtenDown, added, charge;
    } cases[] = {
        // 10,000 - (10,000 - 10,000 of AIA)
        {"AIA on all of it in the CTAP of the sale", Date(1, 2, 2023), 0, 0, 10'000, 10'000},
        // 10,000 - (8,200 - 1,476) = 10,000 - 6,724
        {"written down since 2021", Date(1, 6, 2021), 8'200, 1'476, 0, 3'276},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto record = SoldOn1May2023(c.bought, [&](PeriodRecord& record) {
            record.SetWdv_bf(c.broughtForward);
            record.SetWda(c.writtenDown);
            record.SetWda_ctap1(c.writtenDown);
            record.SetAdd_value(c.added);
            record.SetAdd_ctap2(c.added);
            record.SetAia(c.added);
            record.SetAia_ctap2(c.added);
            record.SetDisp(12'000);
        });
        EXPECT_EQ(record->GetChargeOrAllowance(CTAP_SECOND), c.charge);
        EXPECT_EQ(record->GetOtherCharges(CTAP_SECOND), c.charge);
        EXPECT_EQ(record->CalculateBalancingCharge(start, end), c.charge);
    }
}

TEST_F(AssetPeriodTest, AFirstYearAllowanceIsKeptByAnAssetSoldInTheCTAPOfPurchase) {
    // Bought on 1 March 2023 for 10,000 and claimed in full in the CTAP of purchase, 1 January to 30 June 2023,
    // then sold on 1 May 2023. The allowance is given for the period in which the expenditure is incurred (CAA
    // 2001 s45S, s52), and the disposal value, up to the cost (s62), is charged beside it (s59A).
    const struct {
        const char* name;
        char pooled;
        double proceeds, charge;
    } cases[] = {
        {"sold for 4,000", 'N', 4'000, 4'000},
        {"sold for 12,000", 'N', 12'000, 10'000},
        {"pooled with an asset still held, sold for 4,000", 'Y', 4'000, 4'000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SoldOn1May2023(
            Date(1, 3, 2023),
            [&](PeriodRecord& record) {
                record.SetAdd_value(10'000);
                record.SetAdd_ctap2(10'000);
                record.SetWda(10'000);
                record.SetWda_ctap2(10'000);
                record.SetDisp(c.proceeds);
            },
            [&](CAsset& asset) {
                asset.SetAdditionalFlags(AssetOption::FullExpensingFYA100);
                asset.SetPooled_flag(c.pooled);
                asset.SetPool_type(AssetPool::General);
            });
        StoreAsset(kPlant, 2, Date(1, 6, 2021), [&](CAsset& asset) {
            asset.SetPooled_flag(c.pooled);
            asset.SetPool_type(AssetPool::General);
        });
        Broker::Event(Broker::EVENT_ASSETS_CHANGED, client, kChart, period);
        const auto record = AssetPeriods()->GetAssetPeriod(kPlant, 1);
        EXPECT_EQ(record->GetFullExpensingFYA100Allow(CTAP_SECOND), 10'000);
        EXPECT_EQ(record->GetFullExpensingFYA100Charges(CTAP_SECOND), c.charge);
        EXPECT_EQ(record->GetChargeOrAllowance(CTAP_SECOND), c.charge);
    }
}

TEST_F(AssetPeriodTest, ExpenditureMetByTheAIAAddsNothingToSetAgainstTheProceeds) {
    // Bought for 10,000 and sold on 1 May 2023 for 4,000. What the AIA met adds nothing to the pool (CAA 2001
    // s58(4A)), so the proceeds less what is left of the cost give the balance of the CTAP of the sale (s55).
    const struct {
        const char* name;
        qdt_DATE_VALUE bought;
        int ctap;
        double aia, balance;
    } cases[] = {
        {"AIA in full, in the CTAP of the sale", Date(1, 2, 2023), 2, 10'000, 4'000},
        {"AIA of 6,000, in the CTAP of the sale", Date(1, 2, 2023), 2, 6'000, 4'000 - 4'000},
        {"AIA of 5,000, in the CTAP of the sale", Date(1, 2, 2023), 2, 5'000, 4'000 - 5'000},
        {"AIA in full, in the CTAP before", Date(1, 6, 2022), 1, 10'000, 4'000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto record = SoldOn1May2023(c.bought, [&](PeriodRecord& record) {
            record.SetAdd_value(10'000);
            (c.ctap == 1 ? record.SetAdd_ctap1(10'000) : record.SetAdd_ctap2(10'000));
            record.SetAia(c.aia);
            (c.ctap == 1 ? record.SetAia_ctap1(c.aia) : record.SetAia_ctap2(c.aia));
            record.SetDisp(4'000);
        });
        EXPECT_EQ(record->GetChargeOrAllowance(CTAP_SECOND), c.balance);
        EXPECT_EQ(record->GetOtherCharges(CTAP_SECOND), std::max(c.balance, 0.0));
        EXPECT_EQ(record->GetOtherAllow(CTAP_SECOND), std::max(-c.balance, 0.0));
        EXPECT_EQ(record->CalculateBalancingCharge(start, end), c.balance);
    }
}

TEST_F(AssetPeriodTest, APooledAssetHasNoBalancingAllowanceWhileItsPoolGoesOn) {
    // Two assets of the main pool, each with 10,000 brought forward and 1,800 written down in the first CTAP.
    // The first is sold on 1 May 2023 for 3,000. A pool has a balancing allowance only in its final chargeable
    // period (CAA 2001 s65(1), s55(2)); until then the proceeds come off the pool. An asset in a pool of its
    // own, such as a short-life asset, has its allowance of 10,000 - 1,800 - 3,000 = 5,200.
    const struct {
        const char* name;
        char firstPooled, secondPool;
        qdt_DATE_VALUE secondSold;
        double allowance;
    } cases[] = {
        {"the other stays", 'Y', AssetPool::General, {}, 0},
        {"the other is sold after the CTAP", 'Y', AssetPool::General, Date(1, 8, 2023), 0},
        {"the other was sold first: the pool ends", 'Y', AssetPool::General, Date(1, 3, 2023), 5'200},
        {"the other is in the special-rate pool", 'Y', AssetPool::SpecialRate, {}, 5'200},
        {"a pool of its own", 'N', AssetPool::General, {}, 5'200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sql("DELETE FROM FixedAsset_asset");
        for (const long assetNo : {1, 2}) {
            StoreAsset(kPlant, assetNo, Date(1, 6, 2021), [&](CAsset& asset) {
                asset.SetPooled_flag(assetNo == 1 ? c.firstPooled : 'Y');
                asset.SetPool_type(assetNo == 1 ? AssetPool::General : c.secondPool);
                asset.SetDisposal_date(assetNo == 1 ? Date(1, 5, 2023) : c.secondSold);
            });
            StoreAssetPeriod(period, kPlant, assetNo, [&](PeriodRecord& record) {
                record.SetWdv_bf(10'000);
                record.SetWda(1'800);
                record.SetWda_ctap1(1'800);
                record.SetDisp_flag(assetNo == 1 || (start <= c.secondSold && c.secondSold <= end) ? 'Y' : '\0');
                record.SetDisp(assetNo == 1 ? 3'000 : 0);
            });
        }
        Broker::Event(Broker::EVENT_ASSETS_CHANGED, client, kChart, period);
        EXPECT_EQ(AssetPeriods()->GetAssetPeriod(kPlant, 1)->GetOtherAllow(CTAP_SECOND), c.allowance);
    }
}

TEST_F(AssetPeriodTest, ASaleOutOfAPoolThatGoesOnIsChargedOnlyWhereItPassesThePool) {
    // Two assets of the main pool, the second still held; the first, of cost 6,000, is sold on 1 May 2023 for
    // 5,000. The pool goes on with what is left of the disposal values set against it (CAA 2001 s55), and
    // there is a charge only where they pass what it holds.
    const struct {
        const char* name;
        double secondBroughtForward, secondWrittenDown, charge;
    } cases[] = {
        // 820 + 8,200 = 9,020 at the start of the second CTAP, which goes on at 9,020 - 5,000 = 4,020.
        {"the pool goes on at 4,020", 10'000, 1'800, 0},
        // 820 + 820 = 1,640: 5,000 - 1,640
        {"the sale passes the pool", 1'000, 180, 3'360},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sql("DELETE FROM FixedAsset_asset");
        for (const long assetNo : {1, 2}) {
            StoreAsset(kPlant, assetNo, Date(1, 6, 2021), [&](CAsset& asset) {
                asset.SetPooled_flag('Y');
                asset.SetPool_type(AssetPool::General);
                asset.SetPrice(6'000);
                if (assetNo == 1) asset.SetDisposal_date(Date(1, 5, 2023));
            });
            StoreAssetPeriod(period, kPlant, assetNo, [&](PeriodRecord& record) {
                record.SetWdv_bf(assetNo == 1 ? 1'000 : c.secondBroughtForward);
                record.SetWda_ctap1(assetNo == 1 ? 180 : c.secondWrittenDown);
                record.SetDisp_flag(assetNo == 1 ? 'Y' : '\0');
                record.SetDisp(assetNo == 1 ? 5'000 : 0);
            });
        }
        Broker::Event(Broker::EVENT_ASSETS_CHANGED, client, kChart, period);
        const auto sold = AssetPeriods()->GetAssetPeriod(kPlant, 1);
        EXPECT_EQ(sold->GetOtherCharges(CTAP_SECOND), c.charge);
        EXPECT_EQ(sold->GetChargeOrAllowance(CTAP_SECOND), c.charge);
        EXPECT_EQ(sold->GetOtherAllow(CTAP_SECOND), 0);
    }
}

TEST_F(AssetPeriodTest, ThePoolThatEndsIsBalancedOnAllOfItsDisposals) {
    // Two assets of the main pool, both sold in the second CTAP, so that the pool ends: the first, worth 820, for
    // 5,000, and the second, worth 8,200, for the proceeds of the case. The pool's balance is its disposal values
    // less what it holds (CAA 2001 s55), one charge or one allowance, not a charge on one asset beside an
    // allowance on the other; where both are of one kind, each asset has its own.
    const struct {
        const char* name;
        double secondProceeds;
        double firstCharge, secondAllowance;
    } cases[] = {
        // 5,000 + 1,000 - (820 + 8,200) = -3,020: no charge, where 5,000 - 820 = 4,180 was charged beside an
        // allowance of 8,200 - 1,000 = 7,200.
        {"an allowance for the pool", 1'000, 0, 3'020},
        // 5,000 + 5,000 - 9,020 = 980, charged on the first: 4,180 less the second's 8,200 - 5,000 = 3,200.
        {"a charge for the pool", 5'000, 980, 0},
        // 8,200 - 8,200: the first's 4,180 stands.
        {"nothing on the second", 8'200, 4'180, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sql("DELETE FROM FixedAsset_asset");
        for (const long assetNo : {1, 2}) {
            StoreAsset(kPlant, assetNo, Date(1, 6, 2021), [&](CAsset& asset) {
                asset.SetPooled_flag('Y');
                asset.SetPool_type(AssetPool::General);
                asset.SetPrice(10'000);
                asset.SetDisposal_date(Date(1, 5, 2023));
            });
            StoreAssetPeriod(period, kPlant, assetNo, [&](PeriodRecord& record) {
                record.SetWdv_bf(assetNo == 1 ? 1'000 : 10'000);
                record.SetWda_ctap1(assetNo == 1 ? 180 : 1'800);
                record.SetDisp_flag('Y');
                record.SetDisp(assetNo == 1 ? 5'000 : c.secondProceeds);
            });
        }
        Broker::Event(Broker::EVENT_ASSETS_CHANGED, client, kChart, period);
        const auto first = AssetPeriods()->GetAssetPeriod(kPlant, 1),
                   second = AssetPeriods()->GetAssetPeriod(kPlant, 2);
        EXPECT_EQ(first->GetOtherCharges(CTAP_SECOND), c.firstCharge);
        EXPECT_EQ(first->GetOtherAllow(CTAP_SECOND), 0);
        EXPECT_EQ(second->GetOtherCharges(CTAP_SECOND), 0);
        EXPECT_EQ(second->GetOtherAllow(CTAP_SECOND), c.secondAllowance);
        EXPECT_EQ(first->GetChargeOrAllowance(CTAP_SECOND) + second->GetChargeOrAllowance(CTAP_SECOND),
                  c.firstCharge - c.secondAllowance);
    }
}

TEST_F(AssetPeriodTest, AfterA50PercentAllowanceItsShareOfADisposalIsChargedOnItsOwn) {
    // Cost 10,000, sold on 1 March 2024 in the period to 30 June 2024. After the SR allowance (FA 2021 s13) or the
    // 50% allowance of full expensing (CAA 2001 s59B), the disposal value times the allowance's share of the
    // cost, half of it where the whole cost had it, is charged on its own; the rest comes off the pool, which
    // has an allowance for what that leaves where it ends, and none while another of its assets is held.
    const long laterPeriod = AddAccountPeriod(client, Day(30, 6, 2024));
    const struct {
        const char* name;
        int option;
        qdt_DATE_VALUE bought;
        double claimed, broughtForward, proceeds;
        bool poolGoesOn;
        double charge, allowance;
    } cases[] = {
        // 4,000 / 2 = 2,000, and 4,850 - 2,000 = 2,850
        {"SR allowance, sold for 4,000", AssetOption::FYA50, Date(1, 6, 2022), 5'000, 4'850, 4'000, false, 2'000,
         2'850},
        // 8,000 / 2 = 4,000, and 4,850 - 4,000 = 850
        {"SR allowance, sold for 8,000", AssetOption::FYA50, Date(1, 6, 2022), 5'000, 4'850, 8'000, false, 4'000, 850},
        {"SR allowance, the pool goes on", AssetOption::FYA50, Date(1, 6, 2022), 5'000, 4'850, 4'000, true, 2'000, 0},
        // 4,000 x 2,500 / 10,000 = 1,000, and 7,500 - 3,000 = 4,500
        {"SR allowance on half the cost", AssetOption::FYA50, Date(1, 6, 2022), 2'500, 7'500, 4'000, false, 1'000,
         4'500},
        // 4,000 / 2 = 2,000, and 5,000 - 2,000 = 3,000
        {"50% full expensing", AssetOption::FullExpensingFYA50, Date(1, 3, 2023), 5'000, 5'000, 4'000, false, 2'000,
         3'000},
        {"50% full expensing, the pool goes on", AssetOption::FullExpensingFYA50, Date(1, 3, 2023), 5'000, 5'000, 4'000,
         true, 2'000, 0},
        // Up to the cost: 10,000 / 2 = 5,000, and 5,000 - 5,000 = 0
        {"50% full expensing, sold above cost", AssetOption::FullExpensingFYA50, Date(1, 3, 2023), 5'000, 5'000, 12'000,
         false, 5'000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sql("DELETE FROM FixedAsset_asset");
        const char pool = c.option == AssetOption::FYA50 ? AssetPool::SpecialRate : AssetPool::General;
        for (const long assetNo : {1, 2}) {
            if (assetNo == 2 && !c.poolGoesOn) continue;
            StoreAsset(kPlant, assetNo, c.bought, [&](CAsset& asset) {
                asset.SetAdditionalFlags(assetNo == 1 ? c.option : 0);
                asset.SetPooled_flag('Y');
                asset.SetPool_type(pool);
                asset.SetPrice(10'000);
                if (assetNo == 1) asset.SetDisposal_date(Date(1, 3, 2024));
            });
        }
        StoreAssetPeriod(period, kPlant, 1, [&](PeriodRecord& record) {
            record.SetAdd_value(10'000);
            (c.bought < Date(1, 1, 2023) ? record.SetWda_ctap1(c.claimed) : record.SetWda_ctap2(c.claimed));
            (c.bought < Date(1, 1, 2023) ? record.SetAdd_ctap1(10'000) : record.SetAdd_ctap2(10'000));
        });
        for (const long assetNo : {1, 2}) {
            StoreAssetPeriod(laterPeriod, kPlant, assetNo, [&](PeriodRecord& record) {
                record.SetWdv_bf(assetNo == 1 ? c.broughtForward : 10'000);
                record.SetDisp_flag(assetNo == 1 ? 'Y' : '\0');
                record.SetDisp(assetNo == 1 ? c.proceeds : 0);
            });
        }
        for (const long p : {period, laterPeriod}) Broker::Event(Broker::EVENT_ASSETS_CHANGED, client, kChart, p);

        const auto record = Broker::GetAssetPeriodCollection(client, kChart, laterPeriod)->GetAssetPeriod(kPlant, 1);
        EXPECT_EQ(record->GetOtherCharges(CTAP_FIRST), c.charge);
        EXPECT_EQ(record->GetOtherAllow(CTAP_FIRST), c.allowance);
    }
}

TEST_F(AssetPeriodTest, A50PercentAssetSoldInTheCTAPOfPurchaseIsChargedHalfItsValue) {
    // Bought on 1 March 2023 for 10,000 with 5,000 of 50% full expensing, and sold on 1 May 2023 for 4,000,
    // while another asset of the pool is held: the allowance stays, half of the value is charged on its own, and
    // the other half comes off the pool's 5,000 + 10,000.
    Sql("DELETE FROM FixedAsset_asset");
    for (const long assetNo : {1, 2}) {
        StoreAsset(kPlant, assetNo, Date(1, 3, 2023), [&](CAsset& asset) {
            asset.SetAdditionalFlags(assetNo == 1 ? AssetOption::FullExpensingFYA50 : 0);
            asset.SetPooled_flag('Y');
            asset.SetPool_type(AssetPool::General);
            asset.SetPrice(10'000);
            if (assetNo == 1) asset.SetDisposal_date(Date(1, 5, 2023));
        });
        StoreAssetPeriod(period, kPlant, assetNo, [&](PeriodRecord& record) {
            record.SetAdd_value(10'000);
            record.SetAdd_ctap2(10'000);
            record.SetWda_ctap2(assetNo == 1 ? 5'000 : 0);
            record.SetDisp_flag(assetNo == 1 ? 'Y' : '\0');
            record.SetDisp(assetNo == 1 ? 4'000 : 0);
        });
    }
    Broker::Event(Broker::EVENT_ASSETS_CHANGED, client, kChart, period);
    EXPECT_EQ(AssetPeriods()->GetAssetPeriod(kPlant, 1)->GetChargeOrAllowance(CTAP_SECOND), 2'000);
}

TEST_F(AssetPeriodTest, A50PercentAssetSoldInTheCTAPOfPurchaseFilesItsBalanceBesideItsOwnBox) {
    // Cost 10,000, bought in the CTAP of 1 January to 30 June 2023 and sold in it on 1 May 2023 for 4,000. The
    // first-year allowance of that CTAP (s52) has its own box on the return, the SR allowance's or that of 50%
    // full expensing; the charge of the allowance's share of the value (FA 2021 s13, CAA 2001 s59B) and the
    // pool's balance on the rest are filed in the other boxes, where they are filed in any later period, and
    // the allowance is not counted there a second time. Both are allowances of special-rate expenditure; with another
    // asset of the pool still held, of 10,000, the pool goes on.
    const struct {
        const char* name;
        int option;
        qdt_DATE_VALUE bought;
        double claimed;
        char pooled;
        bool poolGoesOn;
        double charge, allowance;
    } cases[] = {
        // 4,000 / 2 = 2,000; its own pool's 10,000 - 5,000 less the other 2,000 gives 3,000
        {"SR allowance, not pooled", AssetOption::FYA50, Date(1, 3, 2023), 5'000, 'N', false, 2'000, 3'000},
        // 10,000 - 5,000 + 10,000 passes the 2,000 that comes off it
        {"SR allowance, the pool goes on", AssetOption::FYA50, Date(1, 3, 2023), 5'000, 'Y', true, 2'000, 0},
        // 4,000 x 2,500 / 10,000 = 1,000; the pool ends with it: 10,000 - 2,500 - 3,000 = 4,500
        {"SR allowance on a quarter of the cost, the pool ends", AssetOption::FYA50, Date(1, 3, 2023), 2'500, 'Y',
         false, 1'000, 4'500},
        // Its own box takes the allowance in the CTAP of purchase; the CTAP of the sale, in the same period, files
        // the same balance on what the allowance left
        {"SR allowance in the CTAP before, not pooled", AssetOption::FYA50, Date(1, 6, 2022), 5'000, 'N', false, 2'000,
         3'000},
        {"50% full expensing, not pooled", AssetOption::FullExpensingFYA50, Date(1, 4, 2023), 5'000, 'N', false, 2'000,
         3'000},
        {"50% full expensing, the pool goes on", AssetOption::FullExpensingFYA50, Date(1, 4, 2023), 5'000, 'Y', true,
         2'000, 0},
        {"50% full expensing on a quarter of the cost, the pool goes on", AssetOption::FullExpensingFYA50,
         Date(1, 4, 2023), 2'500, 'Y', true, 1'000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sql("DELETE FROM FixedAsset_asset");
        for (const long assetNo : {1, 2}) {
            if (assetNo == 2 && !c.poolGoesOn) continue;
            StoreAsset(kPlant, assetNo, c.bought, [&](CAsset& asset) {
                asset.SetAdditionalFlags(assetNo == 1 ? c.option : 0);
                asset.SetPooled_flag(assetNo == 1 ? c.pooled : 'Y');
                asset.SetPool_type(AssetPool::SpecialRate);
                asset.SetPrice(10'000);
                if (assetNo == 1) asset.SetDisposal_date(Date(1, 5, 2023));
            });
            StoreAssetPeriod(period, kPlant, assetNo, [&](PeriodRecord& record) {
                record.SetAdd_value(10'000);
                const bool inTheFirstCTAP = c.bought < Date(1, 1, 2023);
                (inTheFirstCTAP ? record.SetAdd_ctap1(10'000) : record.SetAdd_ctap2(10'000));
                (inTheFirstCTAP ? record.SetWda_ctap1(assetNo == 1 ? c.claimed : 0)
                                : record.SetWda_ctap2(assetNo == 1 ? c.claimed : 0));
                record.SetDisp_flag(assetNo == 1 ? 'Y' : '\0');
                record.SetDisp(assetNo == 1 ? 4'000 : 0);
            });
        }
        Broker::Event(Broker::EVENT_ASSETS_CHANGED, client, kChart, period);

        const auto r = AssetPeriods()->GetAssetPeriod(kPlant, 1);
        EXPECT_EQ(r->GetWDAForCTAP(1) + r->GetWDAForCTAP(2), c.claimed);
        const std::vector boxes = SixBoxes(*r, CTAP_SECOND);
        EXPECT_THAT(boxes, ElementsAre(c.allowance, c.charge, 0, 0, 0, 0));
        EXPECT_EQ(r->GetChargeOrAllowance(CTAP_SECOND), c.charge - c.allowance);
        // The first CTAP's allowance, where it has one, is in its own box.
        EXPECT_EQ(r->GetOtherAllow(CTAP_FIRST), 0);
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

/// Another host removes plant 1 with its records, and enters a new plant 1 that is written down by 90 and has a record
/// of type 1 that goes with it.
const ProcessWork<AssetPeriodTest, long, long> kReplacePlant1([](AssetPeriodTest& test, long client, long period) {
    test.Sql("DELETE FROM FixedAsset_asset; DELETE FROM AssetPeriod_Default; DELETE FROM FixedAssetBase");
    const KOMA_INT_REF company(ClientKind::Business, client);
    const auto asset = CAsset::Create(CompanyType::LimitedCompany, company);
    asset->SetGroup(kPlant);
    asset->SetAssetNo(1);
    CAssetPeriod_DefaultDAO record;
    record.SetChart_id(kChart);
    record.SetPeriod_recno(period);
    record.SetGroup_no(kPlant);
    record.SetAsset_no(1);
    record.SetWda(90);
    CFixedAssetBaseDAO associated;
    associated.SetBus_recno(client);
    associated.SetRecord_type(1);
    associated.SetChartName(kChart);
    associated.SetGroup(kPlant);
    associated.SetAsset_recno(1);
    return asset->Persist() && record.Update() && associated.Update();
});

// Host A reads the record for the period of plant 1, written down by 180, before another host replaces the asset.
TEST_F(AssetPeriodTest, AMoveNeverTakesTheRecordsOfAnAssetThatTookTheNumberOfTheOneRead) {
    const auto record = Sold(0, 0);
    InAnotherProcess(kReplacePlant1, client.InternalId(), period);

    EXPECT_FALSE(record->SetGroup(kCars, 2));
    EXPECT_FALSE(record->SetAssociatedVOKFKeys(kCars, 2, 4));
    const auto removed = testing::Field(&ErrorReport::message, testing::HasSubstr("was removed by another host"));
    EXPECT_THAT(TakeReports(), ElementsAre(removed, removed));
    EXPECT_EQ(Sql("SELECT Group_no, Asset_no, Wda FROM AssetPeriod_Default"), "523|1|90.0");
    EXPECT_EQ(Sql("SELECT \"Group\", Asset_recno, Policy_index FROM FixedAssetBase"), "523|1|0");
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
