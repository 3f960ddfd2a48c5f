/*
 * Checks the fixed asset class against a real register and against the tax rules that read it:
 * storage, car emissions, ownership within a period, first-year allowances and the AIA limit. The
 * fixture supplies the client, the account period and its start and end days, and the tests build
 * assets on top of these. Most rules are checked from tables whose rows sit a day, a penny or a
 * gram either side of a boundary, with a fresh asset for each row so that no flag carries over.
 * Where several methods answer the same question, one expected value is held against all of them,
 * so a change to one rule has to keep the others in step.
 */
#include <taxation/assets/AIALimitCalculation.h>
#include <taxation/assets/CO2Limits.h>
#include <taxation/legislation/BusinessTaxLegislation.h>

#include <tests/assets/AssetFixture.h>
#include <tests/support/RoundTrip.h>

#include <limits>

namespace Dovu::BusinessRules::Taxation {
namespace {

using AssetTest = AssetFixture;

TEST_F(AssetTest, RoundTripsThroughTheRegister) {
    // One list serves both for filling and for checking, so a field left out of the macros is
    // neither written nor compared here. The values are distinct so that two fields swapped on
    // their way to the register cannot pass unnoticed.
    const auto fields = EACH_FIELD_OF(ASSET_FIELDS(TEST_FIELD) ASSET_ACCOUNT_FIELDS(TEST_FIELD));
    const auto asset = NewAsset(0, 0);
    FillDistinct(*asset, fields);
    ASSERT_TRUE(asset->EnsurePersisted());

    Restart();
    // A fatal assertion, because the next steps fetch asset 0 and need it to exist. From here on
    // everything is read through Register() and not through the asset filled above, which would
    // match itself whatever was stored.
    ASSERT_EQ(Register()->GetNumberOfAssets(), 1);
    ExpectDistinct(*Register()->GetAsset(0), fields);
    EXPECT_EQ(Register()->GetAsset(0)->GetCompanyType(), CompanyType::LimitedCompany);
}

TEST_F(AssetTest, CreateTakesItsArgumentsInOrder) {
    const auto day = [](int number) { return qdt_DATE_VALUE(number); };
    const auto disposals = CDisposalOfAssetsCollection::Create();
    disposals->Add(CAssetDisposal::Create(1, 2, 3));
    // The values count upwards along the parameter list, so an argument that lands in the wrong
    // field shows up as a number out of sequence. For example, price is 9 and insured value 10;
    // swapping them would make the query give 10.0 before 9.0. A parameter added in the middle
    // means renumbering both this call and the expected text.
    const auto asset = CAsset::Create(2, client, 3, 4, day(5), 6, day(7), day(8), 9, 10, day(11), 12, "13", {14, 1},
                                      "15", "16", "17", "18", "19", {20, 1}, 21, day(22), 23, day(24), 25, 'a', 'b',
                                      'c', 'd', 'e', 'f', 'g', true, disposals, {}, 36, 37, 38, 39, 40, 41, 42, 43, 44);
    ASSERT_TRUE(asset->Persist());
    // The columns are listed in the order of the arguments above, and the row comes back as text
    // joined by bars. Dates appear as plain day numbers, so day(5) reads as 5, while amounts held
    // as floating point carry ".0". Of {14, 1} and {20, 1} only the first number is selected.
    // Group is quoted because it is an SQL keyword.
    EXPECT_EQ(Sql("SELECT Asset_recno, \"Group\", Date_start, Policy_index, Date_end, Purchase_date, Price, Ins_value, "
                  "Disposal_date, Disposal_value, Lhp, Pl_ac_code, Desc1, Desc2, Supplier, Purchaser, Insurance_co, "
                  "Loss_on_disp_code, Net_book_value, Trans_to_pool_date, Residual_value, Wda_sdate, Initial_wdv, "
                  "Pooled_flag, Do_Not_Apply_AIA, Pool_type, CAexclude_flag, NoFYAFlag, FYA100Flag, EnvironFriendFlag, "
                  "AdditionalFlags, FuelType, CO2EmissionValue, Purchase_Exchange_Rate, Purchase_Price_Without_Rate, "
                  "Disposal_Exchange_Rate, Disposal_Price_Without_Rate FROM FixedAsset_asset"),
              "3|4|5|6|7|8|9.0|10.0|11|12.0|13|14|15|16|17|18|19|20|21.0|22|23.0|24|25.0|a|b|c|d|e|f|g|"
              "36|37|38.0|39.0|40.0|41.0|42.0");
    // The last two arguments are not in the query above, so they are read from the object.
    EXPECT_EQ(asset->GetMultipleTradeID(), 43);
    EXPECT_EQ(asset->GetFreeportLocation(), 44);

    // Clearing the asset also empties the collection that this test still holds, which shows that
    // the asset shares the disposals passed to Create and does not copy them. The company type
    // survives the clearing.
    asset->Clear();
    EXPECT_EQ(asset->GetPooled_flag(), 0);
    EXPECT_EQ(disposals->GetNumberOfDisposals(), 0);
    EXPECT_EQ(asset->GetCompanyType(), 2);
}

TEST_F(AssetTest, PersistKeepsTheStoredTradeAndFreeportAndOutlivesItsOwnEvent) {
    StoreAsset(kPlant, 1, start);
    // Written straight to the table, so the stored values differ from whatever the asset object
    // holds. This lets the checks below tell a column left alone from one written back.
    Sql("UPDATE FixedAsset_asset SET MultipleTradeID = 2, FreeportLocationID = 7");

    // The raw pointer takes no share in the ownership, so this test does nothing to keep the asset
    // alive while Persist runs. Holding the smart pointer instead would hide an asset destroyed in
    // the middle of its own call. The pointer is not used after Persist; the asset is fetched
    // again.
    CAsset* const onlyInTheRegister = Register()->GetAsset(0).get();
    onlyInTheRegister->SetPrice(500);
    onlyInTheRegister->SetMultipleTradeID(9);
    EXPECT_TRUE(onlyInTheRegister->Persist());

    const auto read = Register()->GetAsset(0);
    // The price set in memory is stored, but the trade is not: 9 was set and 2, the value in the
    // table, is read back. A caller cannot move an asset to another trade through Persist.
    EXPECT_EQ(read->GetPrice(), 500);
    EXPECT_EQ(read->GetMultipleTradeID(), 2);
    EXPECT_EQ(read->GetFreeportLocation(), 7);
}

TEST_F(AssetTest, AClientWithoutAChartStoresNothing) {
    // No chart is given, and that alone makes Persist return false without leaving a row behind.
    // The collection for such a client still counts as populated, although it has nothing to hold.
    const KOMA_INT_REF other = AddBusiness({.name = "No Chart Ltd"});
    EXPECT_FALSE(CAsset::Create(CompanyType::LimitedCompany, other)->Persist());
    EXPECT_EQ(Sql("SELECT count(*) FROM FixedAsset_asset"), "0");
    EXPECT_TRUE(Broker::GetAssetCollection(other, 0, 0, false)->IsPopulated());
}

TEST_F(AssetTest, ExpensiveCars) {
    // The threshold of 12,000 is inclusive. The initial written-down value stands in only when the
    // price is zero: a price of 11,999.99 beside a value of 20,000 is not expensive, while no
    // price beside 12,000 is. In pool 'M' the car of 31 March 2009 is expensive at just 100, so
    // the threshold does not decide that case, and in pool 'G' even 50,000 does not count.
    const struct {
        const char* name;
        char pool;
        qdt_DATE_VALUE bought;
        double price, initialWDV;
        bool expensive;
    } cases[] = {
        {"at the threshold", 'M', Date(1, 4, 2009), 12'000, 0, true},
        {"a penny below", 'M', Date(1, 4, 2009), 11'999.99, 20'000, false},
        {"no price", 'M', Date(1, 4, 2009), 0, 12'000, true},
        {"before the car rules", 'M', Date(31, 3, 2009), 100, 0, true},
        {"in another pool", 'G', Date(31, 3, 2009), 50'000, 0, false},
    };
    for (const auto& c : cases) {
        const auto car = NewAsset(kCars, 1, c.bought);
        car->SetPool_type(c.pool);
        car->SetPrice(c.price);
        car->SetInitial_wdv(c.initialWDV);
        EXPECT_EQ(car->IsExpensiveCar(), c.expensive) << c.name;
    }
}

TEST_F(AssetTest, CarsByTheirCO2) {
    const struct {
        const char* name;
        qdt_DATE_VALUE bought;
        double co2;
        // The two 10% answers can differ: 161 g/km on 31 March 2013 sets both, but 160 g/km a day
        // later sets only forced10. They can't be merged into one column. Likewise overLower can
        // be true beside at20, as for 76 g/km in 2015, which is above the lower limit but not the
        // upper.
        bool at10, forced10, at20, overLower, outsideGeneralPool;
    } cases[] = {
        {"before any rule", Date(31, 3, 2009), 200, false, false, false, false, false},
        // A company's car rules began on 1 April 2009, within the 160 g/km of the main rate.
        {"under the rules of 1 April 2009", Date(2, 4, 2009), 150, false, false, true, false, false},
        {"at the lower limit", Date(31, 3, 2013), 110, false, false, true, false, false},
        // Only emissions above the upper limit take a car out of the main rate.
        {"at the upper limit", Date(31, 3, 2013), 160, false, false, true, false, false},
        {"over it", Date(31, 3, 2013), 161, true, true, false, false, true},
        {"over it a day later", Date(1, 4, 2013), 160, false, true, false, false, true},
        {"at the lower limit of 2015", Date(1, 4, 2015), 75, false, false, true, false, false},
        {"over it", Date(1, 4, 2015), 76, false, false, true, true, false},
        {"zero-emission", Date(1, 4, 2021), 0, false, false, true, false, false},
        {"high", Date(1, 4, 2021), 51, false, true, false, true, true},
        {"never entered", Date(1, 4, 2021), std::numeric_limits<double>::max(), false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto car = NewAsset(kCars, 1, c.bought);
        // The largest double stands for emissions never entered. Compared plainly with a limit it
        // would be far above it, so the rules have to recognise it first; that row expects false
        // throughout.
        car->SetCO2EmissionValue(c.co2);
        EXPECT_EQ(car->GetIsAssetAllowanceAt10Percent(), c.at10);
        EXPECT_EQ(car->GetForceAssetAllowanceAt10Percent(), c.forced10);
        EXPECT_EQ(car->GetIsAssetAllowanceAt20PercentDueToMotorRules(), c.at20);
        EXPECT_EQ(car->IsCarPurchasedAfter2015WithCO2OverLowerLimit(), c.overLower);

        // The forced 10% answer has to be checked before this point, because putting the car in
        // the general pool turns it off. The pool check then reports the problem instead: 160 g/km
        // bought on 1 April 2013 goes from forced to outside the limits.
        car->SetPooled_flag('Y');
        car->SetPool_type('G');
        EXPECT_FALSE(car->GetForceAssetAllowanceAt10Percent());
        EXPECT_EQ(car->IsCarInGeneralPoolWithCO2OutsideOfLimits(), c.outsideGeneralPool);

        // The car stays in the general pool, so a false answer from the pool check now comes from
        // this flag and not from the pooling.
        car->SetCarRulesDontApply(true);
        EXPECT_FALSE(car->GetIsAssetAllowanceAt10Percent() || car->GetIsAssetAllowanceAt20PercentDueToMotorRules() ||
                     car->IsCarPurchasedAfter2015WithCO2OverLowerLimit() ||
                     car->IsCarInGeneralPoolWithCO2OutsideOfLimits());
    }
}

// Cars were pooled by their CO2 only for expenditure from 1 April 2009 within corporation tax and from 6 April
// 2009 within income tax (FA 2009 Sch 11). A car bought before the rules of its business's tax is never of the
// special rate by its figure, however high.
TEST_F(AssetTest, ACarBoughtBeforeTheCO2RulesIsNeverOfTheSpecialRateByItsFigure) {
    constexpr int company = CompanyType::LimitedCompany, soleTrader = CompanyType::SoleTrade;
    // The special and pool columns are separate because they do not always follow each other: the
    // car of no emissions from 2008 is not special rate, yet its flag is the 100% one and not the
    // general pool.
    const struct {
        const char* name;
        int companyType;
        qdt_DATE_VALUE bought;
        int co2;
        bool special;
        AssetTypeFlag pool;
    } cases[] = {
        {"company, 2008", company, Date(1, 6, 2008), 120, false, ASSET_TYPE_GENERAL_POOL},
        {"company, 2008, no emissions", company, Date(1, 6, 2008), 0, false, ASSET_TYPE_FYA100},
        {"company, the day before", company, Date(31, 3, 2009), 200, false, ASSET_TYPE_GENERAL_POOL},
        {"company, the first day", company, Date(1, 4, 2009), 200, true, ASSET_TYPE_SPECIAL_RATE_POOL},
        {"sole trader, a company's first day", soleTrader, Date(1, 4, 2009), 200, false, ASSET_TYPE_GENERAL_POOL},
        {"sole trader, the day before", soleTrader, Date(5, 4, 2009), 200, false, ASSET_TYPE_GENERAL_POOL},
        {"sole trader, the first day", soleTrader, Date(6, 4, 2009), 200, true, ASSET_TYPE_SPECIAL_RATE_POOL},
        {"sole trader, the last day of 160 g/km", soleTrader, Date(5, 4, 2013), 161, true,
         ASSET_TYPE_SPECIAL_RATE_POOL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Created directly because NewAsset takes no company type. The car carries the type for
        // its own methods, while the limits are looked up with the same type as an argument; both
        // must come from the row.
        const auto car = CAsset::Create(c.companyType, client);
        car->SetGroup(kCars);
        car->SetPurchase_date(c.bought);
        car->SetCO2EmissionValue(c.co2);
        EXPECT_EQ(car->IsAssetCarWithCO2OverLimitInPeriod(c.bought, c.bought), c.special);
        EXPECT_EQ(car->GetIsAssetAllowanceAt10Percent(), c.special);
        EXPECT_EQ(car->GetForceAssetAllowanceAt10Percent(), c.special);
        EXPECT_EQ(Broker::GetCO2Limits(c.companyType, c.bought)->GetAssetTypeFlag(c.co2), c.pool);
    }
}

TEST_F(AssetTest, ACarAtTheUpperLimitIsAtTheMainRateByEveryRule) {
    // A car bought on 1 June 2019 has the limits of April 2018: special rate only above 110 g/km.
    const qdt_DATE_VALUE bought = Date(1, 6, 2019);
    const auto limits = Broker::GetCO2Limits(CompanyType::LimitedCompany, bought);
    // Pins the limit that the three figures below are built around. If the lookup gave another
    // one, 109, 110 and 111 would no longer straddle it.
    ASSERT_EQ(limits->GetUpperLimit(), 110);
    // Only the first pair is spelled out, because the type of the list is deduced from it and the
    // braced ones are converted to that type.
    for (const auto& [co2, special] : {std::pair(109, false), {110, false}, {111, true}}) {
        SCOPED_TRACE(co2);
        const auto car = NewAsset(kCars, 1, bought);
        car->SetCO2EmissionValue(co2);
        EXPECT_EQ(limits->GetAssetTypeFlag(co2), special ? ASSET_TYPE_SPECIAL_RATE_POOL : ASSET_TYPE_GENERAL_POOL);
        EXPECT_EQ(car->GetForceAssetAllowanceAt10Percent(), special);
        EXPECT_EQ(car->IsAssetCarWithCO2OverLimitInPeriod(bought, bought), special);
        EXPECT_EQ(car->GetIsAssetAllowanceAt20PercentDueToMotorRules(), !special);
        // Pooling comes last, since the forced 10% answer checked above no longer holds for a car
        // in the general pool.
        car->SetPooled_flag('Y');
        car->SetPool_type('G');
        EXPECT_EQ(car->IsCarInGeneralPoolWithCO2OutsideOfLimits(), special);
    }
}

TEST_F(AssetTest, OwnershipAndTheAIAInAPeriod) {
    const auto asset = NewAsset(kPlant, 1, end);
    // Both ends of the range count. Bought on the last day, the asset is owned in a period ending
    // that day but not in one ending the day before.
    EXPECT_TRUE(asset->GetIsAssetOwnedInPeriod(start, end));
    EXPECT_FALSE(asset->GetIsAssetOwnedInPeriod(start, end - 1));
    EXPECT_TRUE(asset->WasPurchasedInAccountPeriodRecNo(period));
    EXPECT_FALSE(asset->WasPurchasedInAccountPeriodRecNo(999));
    EXPECT_FALSE(asset->GetAIACouldApply(start, end));
    EXPECT_TRUE(asset->GetAIACouldApply(start, end - 1));

    asset->SetDo_Not_Apply_AIA('N');
    EXPECT_TRUE(asset->GetDoesFYAApply(start, end));
    EXPECT_FALSE(asset->GetDoesFYAApply(start, end + 1));

    asset->SetDisposal_date(end);
    EXPECT_TRUE(asset->GetAIACouldApply(start, end));
    // The day of disposal still counts as a day of ownership, so a range that starts on it
    // includes the asset and one that starts a day later does not.
    EXPECT_TRUE(asset->GetIsAssetOwnedInPeriod(end, end + 365));
    EXPECT_FALSE(asset->GetIsAssetOwnedInPeriod(end + 1, end + 365));
    EXPECT_TRUE(asset->GetWasAssetPurchasedAndDisposedInSamePeriod());
    // Moves the purchase to the day before the period, so that purchase and disposal no longer
    // fall in the same one.
    asset->SetPurchase_date(start - 1);
    EXPECT_FALSE(asset->GetWasAssetPurchasedAndDisposedInSamePeriod());

    asset->SetDisposal_value(700);
    EXPECT_EQ(asset->GetLimitedDisposalValue(), 700);
    // The disposal value is capped at the price: 700 received for an asset that cost 600 counts as
    // 600.
    asset->SetPrice(600);
    EXPECT_EQ(asset->GetLimitedDisposalValue(), 600);
}

TEST_F(AssetTest, FirstYearAllowances) {
    const auto asset = NewAsset(kPlant, 1, Date(30, 3, 2010));
    const auto year2009 = CBrokerAccountPeriod::Create(1, Day(1, 4, 2009), Day(31, 3, 2010), false);
    const auto law = Broker::GetBusinessTaxLegislation();
    EXPECT_EQ(law->GetFYARate(asset, year2009, false, 1, BUSINESS_SIZE_SMALL), 40);
    // An empty asset pointer gives a rate of zero and is not an error.
    EXPECT_EQ(law->GetFYARate({}, year2009, false, 1, BUSINESS_SIZE_SMALL), 0);
    EXPECT_FALSE(asset->RequiresFYARateCalculation());
    // The rate of 40 above was found without this flag, but the asset reports that it needs a rate
    // only once it is kept out of the AIA.
    asset->SetDo_Not_Apply_AIA('Y');
    EXPECT_TRUE(asset->RequiresFYARateCalculation());
    asset->SetNoFYAFlag('N');
    EXPECT_TRUE(asset->IsAssetAIAAdditions40Percent());

    // The asset is captured by reference, so each call sees its state at that moment. The same
    // period gives false before the enterprise zone flag is set and true after it, while the
    // earlier period stays false even with the flag.
    const auto claimedBefore = [&](long periodRecNo) {
        return asset->GetWasAssetClaimedAt100PercentInPreviousPeriod(client, periodRecNo, false, 1,
                                                                     BUSINESS_SIZE_SMALL);
    };
    EXPECT_FALSE(claimedBefore(period));
    asset->SetEnterpriseZonesApply(true);
    EXPECT_TRUE(claimedBefore(period));
    EXPECT_FALSE(claimedBefore(earlierPeriod));
}

TEST_F(AssetTest, ARateIsNeededOnEveryDayThatTheClientsTaxGivesOne) {
    // A small business had 50% until the AIA began, on 1 April 2008 for companies and 6 April 2008 within
    // income tax. Expenditure that the AIA left had 40% from 1 April 2009 to 31 March 2010 for companies, and
    // from 6 April 2009 to 5 April 2010 within income tax, both last days included. A charitable company is
    // within corporation tax.
    const auto years = CBrokerAccountPeriod::Create(1, Day(1, 1, 2008), Day(31, 12, 2010), false);
    const auto law = Broker::GetBusinessTaxLegislation();
    constexpr int company = CompanyType::LimitedCompany, soleTrader = CompanyType::SoleTrade,
                  charity = CompanyType::LimitedCharity;
    const struct {
        const char* name;
        int companyType;
        qdt_DATE_VALUE bought;
        double rate;
    } cases[] = {
        {"company, before the AIA", company, Date(31, 3, 2008), 50},
        {"company, the AIA's first day", company, Date(1, 4, 2008), 0},
        {"company, the day before 40%", company, Date(31, 3, 2009), 0},
        {"company, the first day of 40%", company, Date(1, 4, 2009), 40},
        {"company, the last day of 40%", company, Date(31, 3, 2010), 40},
        {"company, the day after", company, Date(1, 4, 2010), 0},
        {"sole trader, before the AIA", soleTrader, Date(5, 4, 2008), 50},
        {"sole trader, the AIA's first day", soleTrader, Date(6, 4, 2008), 0},
        {"sole trader, the day before 40%", soleTrader, Date(5, 4, 2009), 0},
        {"sole trader, the first day of 40%", soleTrader, Date(6, 4, 2009), 40},
        {"sole trader, a company's last day", soleTrader, Date(31, 3, 2010), 40},
        {"sole trader, the last day of 40%", soleTrader, Date(5, 4, 2010), 40},
        {"sole trader, the day after", soleTrader, Date(6, 4, 2010), 0},
        {"charity, the day before 40%", charity, Date(31, 3, 2009), 0},
        {"charity, the first day of 40%", charity, Date(1, 4, 2009), 40},
        {"charity, the last day of 40%", charity, Date(31, 3, 2010), 40},
        {"charity, a sole trader's last day", charity, Date(5, 4, 2010), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto asset = CAsset::Create(c.companyType, client);
        asset->SetGroup(kPlant);
        asset->SetPurchase_date(c.bought);
        // Without this flag RequiresFYARateCalculation stays false even on a day that has a rate,
        // and the comparison below would fail.
        asset->SetDo_Not_Apply_AIA('Y');
        EXPECT_EQ(law->GetFYARate(asset, years, false, c.companyType, BUSINESS_SIZE_SMALL), c.rate);
        // This method takes no arguments, so it has to reach its answer from the asset's own date
        // and company type. It must agree with GetFYARate on every row: a false answer on a day
        // with a rate would lose the allowance.
        EXPECT_EQ(asset->RequiresFYARateCalculation(), c.rate > 0);
    }
}

TEST_F(AssetTest, TheChargeablePeriodInWhichTheTradeEndsHasNoFirstYearAllowanceAndNoAIA) {
    // The trade ceased on 30 June 2023, at the end of the period from 1 January 2022. No first-year allowance
    // and no AIA is given for the chargeable period in which it ended (CAA 2001 s46(2) and s38B, general
    // exclusion 1): a company's CTAP from 1 January 2023, and a sole trader's whole period of account.
    const struct {
        const char* name;
        short companyType;
        long group;
        int options;
        qdt_DATE_VALUE bought;
        // Also decides the AIA expected below: a row with a rate expects the whole limit, and a
        // row of zero expects none.
        double rate;
    } cases[] = {
        {"full expensing in the last CTAP", CompanyType::LimitedCompany, kPlant, AssetOption::FullExpensingFYA100,
         Date(1, 5, 2023), 0},
        {"a car of no emissions", CompanyType::LimitedCompany, kCars, AssetOption::ZeroEmissionsCar, Date(1, 5, 2023),
         0},
        {"a charge point", CompanyType::LimitedCompany, kPlant, AssetOption::ElectricChargePoint, Date(1, 5, 2023), 0},
        {"full expensing in the CTAP before", CompanyType::LimitedCompany, kPlant, AssetOption::FullExpensingFYA100,
         Date(1, 5, 2022), 100},
        {"a sole trader's charge point in the period's first year", CompanyType::SoleTrade, kPlant,
         AssetOption::ElectricChargePoint, Date(1, 5, 2022), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs its own business, because the company type and the end of the trade
        // belong to the business and not to the asset.
        const KOMA_INT_REF ceasing = AddBusiness({.name = "Ceased Ltd",
                                                  .companyType = c.companyType,
                                                  .chart = kChart,
                                                  .incorporated = Day(1, 1, 2021),
                                                  .tradeEnded = Day(30, 6, 2023)});
        // Only end dates are given, so the order matters: the first period ends on 31 December
        // 2021 and the next therefore runs from 1 January 2022. At eighteen months it is too long
        // for one CTAP and is split after twelve.
        AddAccountPeriod(ceasing, Day(31, 12, 2021));
        const long last = AddAccountPeriod(ceasing, Day(30, 6, 2023));
        const auto asset = CAsset::Create(c.companyType, ceasing);
        asset->SetGroup(c.group);
        asset->SetPurchase_date(c.bought);
        asset->SetAdditionalFlags(c.options);
        // Hides the fixture's member of the same name, so the period used in this loop is the one
        // in which the trade ended.
        const auto period = Broker::GetAccountPeriods(ceasing)->GetAccountPeriod(last);
        EXPECT_EQ(
            Broker::GetBusinessTaxLegislation()->GetFYARate(asset, period, false, c.companyType, BUSINESS_SIZE_SMALL),
            c.rate);

        // Chooses the CTAP by the purchase date, and the dates and CTAP number passed below must
        // all follow it. The sole trader's purchase of 1 May 2022 also takes the first one, yet
        // expects no AIA, because for that business the ending affects the whole period.
        const bool lastCTAP = c.bought >= Date(1, 1, 2023);
        const auto details = Broker::GetAIALimitCalculation()->GetAIADetails(
            ceasing, kChart, last, Broker::GetAssetCollection(ceasing, Day(1, 1, 2022), Day(30, 6, 2023), false),
            c.companyType, lastCTAP ? Date(1, 1, 2023) : Date(1, 1, 2022),
            lastCTAP ? Date(30, 6, 2023) : Date(31, 12, 2022), c.bought, 1'000'000, 0, 0, 0,
            lastCTAP ? CTAP_SECOND : CTAP_FIRST, 0);
        EXPECT_EQ(details->GetAIALimit(), c.rate > 0 ? 1'000'000 : 0);
    }
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
