/*
 * Builds the list of saves that the fault tests run, each a name with a preparation. The
 * preparation takes a practice, stores whatever rows the save needs to find, makes its edits in
 * memory and returns an attempt, which does the write under test and says whether it succeeded.
 * FailedSavesTest prepares before it sets up a fault, then calls the same attempt again and again
 * with more room until it succeeds. An attempt therefore has to keep its objects alive and be
 * repeatable, and whatever a preparation stores belongs to the state that a failed attempt must
 * leave as it was.
 */
#include <taxation/Taxation.h>

#include <tests/faults/Saves.h>
#include <tests/support/RoundTrip.h>

#include <memory>

namespace Dovu::BusinessRules::Taxation {
namespace {

using Saves = std::vector<KindOfSave>;

// Groups of the register. The stored cars are in kCars, and the moves take their records to
// kPlant, so the two have to differ for a move to change a key.
constexpr long kPlant = 523, kCars = 525;

/// Calls `Persist` itself: `EnsurePersisted` would hide a save that lacks a transaction of its own.
Attempt Persisting(auto object) {
    // The capture is a copy of the pointer, so the object outlives the preparation that made it.
    // Each retry calls Persist on this same object, which must not take its changes for stored
    // after a failed try.
    return [object] { return object->Persist(); };
}

// The fields are filled while preparing and not in the attempt, so that a retry saves the same
// values without setting them again.
Attempt Filled(auto page, const auto& eachField) {
    FillDistinct(*page, eachField);
    return Persisting(page);
}

/// A page from the expression `GET`, in which `p` is the practice, with a value in each field of the list.
#define PAGE(GET, LIST) [](const Practice& p) { return Filled(GET, EACH_FIELD(LIST)); }

/// The same for the company's first CTAP, from one of the broker's getters and its further arguments.
#define CTAP_PAGE(Getter, LIST, ...) \
    PAGE(Broker::Getter(p.company, p.period, CTAP_FIRST __VA_OPT__(, ) __VA_ARGS__), LIST)

/// A direct call that gives 0 or false when it fails.
#define CALL(...) [](const Practice& p) -> Attempt { return [p] { return static_cast<bool>(__VA_ARGS__); }; }

// These attempts hold no object between tries: each try makes the whole call anew with the same
// arguments. The first three return a client reference, which is no truth value, so they compare
// its InternalId with 0, and they need nothing from the practice.
Saves SetUpCalls() {
    return {
        {"AddBusiness",
         [](auto&) { return [] { return AddBusiness({.chart = Practice::kChart}).InternalId() != 0; }; }},
        {"AddPerson", [](auto&) { return [] { return AddPerson({}).InternalId() != 0; }; }},
        {"AddTrust", [](auto&) { return [] { return AddTrust("New").InternalId() != 0; }; }},
        {"AddInvolvement", CALL(AddInvolvement({p.firm, p.person}))},
        {"AddPosting", CALL(AddPosting({p.company, p.person, {727, 2}, p.kStart, 100}))},
        {"AddAccountProperty", CALL(AddAccountProperty({p.kChart, {1, 2}, 3, PropertyLevel::Client, p.company}))},
        {"AddAccountPeriod", CALL(AddAccountPeriod(p.company, p.kEnd + 365))},
        {"AddPostingEntry", CALL(AddPostingEntry(p.company, p.period))},
        {"AddPackageClient", CALL(AddPackageClient(p.company))},
        {"AddYearFileRecord", CALL(AddYearFileRecord(p.person, p.kTaxYear))},
    };
}

// Saves the choice of a name for a company whose row of names has been stored beforehand.
Attempt ChoiceOfName(const Practice& p) {
    CBusinessInfo_full_namesDAO names;
    // Only the key is set. The row is written before the test takes its first look at the
    // contents, so the attempt has just the choice of name left to write.
    names.SetBus_recno(p.company.InternalId());
    EXPECT_TRUE(names.Update());
    const auto name = Broker::GetName(p.company);
    name->GetBusinessName()->SetNameToUse(CBusinessName::NAME_TRADING);
    return Persisting(name);
}

Attempt SizeOfBusiness(const Practice& p) {
    const auto size = CBusinessSize::Create(static_cast<unsigned long>(p.period));
    size->SetBusinessSize(BUSINESS_SIZE_MEDIUM);
    return Persisting(size);
}

Saves Clients() {
    return {
        {"ChoiceOfName", ChoiceOfName},
        {"BusinessSize", SizeOfBusiness},
        {"MappingSettings", PAGE(Broker::GetClientMappingSettingsData(p.company), CLIENT_MAPPING_SETTINGS_FIELDS)},
    };
}

// Gives losses that already have a stored record with 100 brought forward, so that the next save
// has to change or delete it where NewTradingLosses starts with none.
counted_ptr<CCorpTradingLosses> StoredTradingLosses(const Practice& p) {
    const auto losses = Broker::GetCorporationTradingLosses(p.company, p.period, CTAP_FIRST, 0);
    losses->SetBroughtForward(100);
    EXPECT_TRUE(losses->EnsurePersisted());
    return losses;
}

/// A period record that is left with nothing is deleted.
Attempt TradingLossesOf(const Practice& p, double broughtForward) {
    const auto losses = StoredTradingLosses(p);
    losses->SetBroughtForward(broughtForward);
    // This figure belongs to another record than the amount brought forward. With 200, the save
    // changes the stored 100 and writes the 5. With 0, it deletes the one record and writes the
    // other, so a failure can fall between a deletion and a write.
    losses->SetLessUtilizedAgainstInvestIncome(5);
    return Persisting(losses);
}

/// Trade begins a month into the period, so that the credit has two later CTAPs to go to.
Attempt CreditBroughtForward(const Practice& p) {
    // Uses a company of its own, because the practice's company is not set up with this start of
    // trade. The page of the first CTAP is filled but not persisted here; the attempt is the call
    // that carries the credit on, and its result is the one that counts.
    const auto company = AddBusiness({.incorporated = p.kStart, .tradeBegun = p.kStart + 31});
    const auto first = Broker::GetAboveTheLine(company, AddAccountPeriod(company, p.kEnd), CTAP_FIRST, 0);
    FillDistinct(*first, EACH_FIELD(ABOVE_THE_LINE_INPUT_FIELDS));
    return [first] { return first->BringForwardToNextCTAPs(); };
}

// Most entries differ only in getter and field list. What follows the list goes to the getter
// after CTAP_FIRST: PeriodData, with 0 and false, calls GetPeriodData(p.company, p.period,
// CTAP_FIRST, 0, false), while Declaration adds nothing and gets no trailing comma. Trading losses
// come in three kinds, so that a record is once new, once changed and once deleted.
Saves CorporationTax() {
    return {
        {"PeriodData", CTAP_PAGE(GetPeriodData, PERIOD_DATA_FIELDS, 0, false)},
        {"PeriodDataOfAnOnlyCTAP", CTAP_PAGE(GetPeriodData, PERIOD_DATA_FIELDS, 0, true)},
        {"Reconciliation", CTAP_PAGE(GetReconciliation, RECONCILIATION_PLAIN_FIELDS, p.kStart, Day(31, 12, 2022), 0)},
        {"CapitalAllowances", CTAP_PAGE(GetCapitalAllowances, CHARGES_ALLOWANCES_FIELDS, 0)},
        {"AboveTheLine", CTAP_PAGE(GetAboveTheLine, ABOVE_THE_LINE_INPUT_FIELDS, 0)},
        {"CreditBroughtForward", CreditBroughtForward},
        {"Declaration", CTAP_PAGE(GetDeclaration, CT600_DECLARATION_FIELDS)},
        {"ExchangeRate", CTAP_PAGE(GetExchangeRate, EXCHANGE_RATE_FIELDS)},
        {"CoronavirusSupport", CTAP_PAGE(GetCoronavirusSupportSchemesAndOverpayments, CORONAVIRUS_SUPPORT_FIELDS)},
        {"ExporterInformation", CTAP_PAGE(GetExporterInformation, EXPORTER_INFORMATION_FIELDS)},
        {"EnergyProfitsLevy", CTAP_PAGE(GetEnergyProfitsLevy, ENERGY_PROFITS_LEVY_FIELDS)},
        {"GroupRelief", CTAP_PAGE(GetGroupReliefValues, GROUP_RELIEF_VALUES_FIELDS)},
        {"DeveloperProfits", CTAP_PAGE(GetRPDProfitsAndRPDTPayable, RPD_PROFITS_FIELDS, false)},
        {"DeveloperRelief", CTAP_PAGE(GetRPDTGroupReliefValues, RPDT_GROUP_RELIEF_VALUES_COLUMNS, false)},
        {"DeveloperClaim", CTAP_PAGE(GetRPDTGroupReliefClaim, RPDT_CLAIM_FIELDS, false)},
        {"DeveloperSurrender", CTAP_PAGE(GetRPDTGroupReliefSurrender, RPDT_SURRENDER_FIELDS, false)},
        {"DataFlags", CTAP_PAGE(GetDataFlags, CTAP_DATA_FLAGS_FIELDS)},
        {"SmeRdecUpgradeFlags", CTAP_PAGE(GetSmeRdec2024Upgrader, SME_RDEC_UPGRADE_FIELDS)},
        {"NewTradingLosses", CTAP_PAGE(GetCorporationTradingLosses, TRADING_LOSSES_PERIOD_FIELDS, 0)},
        {"ChangedTradingLosses", [](const Practice& p) { return TradingLossesOf(p, 200); }},
        {"EmptiedTradingLosses", [](const Practice& p) { return TradingLossesOf(p, 0); }},
        {"OtherLosses", CTAP_PAGE(GetCorporationOtherLosses, OTHER_LOSSES_SCHEDULE_DVI_FIELDS)},
        {"LoanDeficits", CTAP_PAGE(GetCorporationLoanRelationDeficits, LOAN_DEFICITS_SCHEDULE_DIII_FIELDS)},
        {"PropertyLosses", CTAP_PAGE(GetCorporationPropertyLosses, PROPERTY_LOSSES_SCHEDULE_A_FIELDS)},
    };
}

/// The broker's register: two cars that are new to it, and that emit too much for their 100% allowance.
counted_ptr<CAssetCollection> StoredRegister(const Practice& p) {
    // Two cars, so that a save of the whole register has more than one asset to write and can fail
    // between them.
    for (const long number : {1, 2}) {
        const auto car = CAsset::Create(CompanyType::LimitedCompany, p.company);
        car->SetGroup(kCars);
        car->SetAssetNo(number);
        car->SetPurchase_date(qdt_DATE_VALUE(p.kStart));
        // The emission and the 100% flag contradict each other on purpose: this is what
        // CarsRepaired has to put right. NewFlagsCleared likewise depends on the NewInRegister
        // option set below. Without them the repairs would have nothing to write, and the test
        // would fail at its first check.
        car->SetCO2EmissionValue(40);
        car->SetFYA100Flag('Y');
        car->SetCAexclude_flag('N');
        car->SetAdditionalFlags(AssetOption::NewInRegister);
        // Each car is stored before the broker is asked for the register, which is then expected
        // to hold both. OneAsset takes its item 0 without checking that there is one.
        EXPECT_TRUE(car->EnsurePersisted());
    }
    return Broker::GetAssetCollection(p.company, p.kStart, p.kEnd, false);
}

// Saves one asset by its own Persist and not through the register. The price was not set when the
// car was stored, so 100 is a change.
Attempt OneAsset(const Practice& p) {
    const auto asset = StoredRegister(p)->GetAsset(0);
    asset->SetPrice(100);
    return Persisting(asset);
}

Attempt Register(const Practice& p) {
    const auto assets = StoredRegister(p);
    for (const auto& asset : *assets) asset->SetPrice(100);
    return Persisting(assets);
}

// The text is a heading and two rows, so the import makes two assets of group 523. It is read
// while preparing; the attempt only persists the collection that came of it.
Attempt ImportedRegister(const Practice& p) {
    return Persisting(
        Broker::GetAssetImportExport()->GetAssetCollectionFromCSV(p.company, p.kStart, p.kEnd, "Group\n523\n523\n"));
}

// The repairs and the factory give no result. A host sees in the register whether they succeeded.

Attempt Repairing(const Practice& p, void (CAssetCollection::*repair)(), bool (CAssetCollection::*isNeeded)() const) {
    // The register is stored and fetched when this lambda is created, once per preparation, and
    // not on each try.
    return [=, assets = StoredRegister(p)] {
        (*assets.*repair)();
        // Success is read from the register: nothing may be left to repair. After a failed repair
        // the assets in memory must still count as needing it, or the attempt would report a
        // success that the database does not show and the retries would end too early.
        return !(*assets.*isNeeded)();
    };
}

Attempt CarsRepaired(const Practice& p) {
    return Repairing(p, &CAssetCollection::FixCarsWithIncorrectWDAFlags,
                     &CAssetCollection::HasCarsWithIncorrectWDAFlags);
}

Attempt NewFlagsCleared(const Practice& p) {
    return Repairing(p, &CAssetCollection::ClearNewFlagFromAnyAssetsCreatedInFAR,
                     &CAssetCollection::HasNewCapitalAllowanceAssetsFromFAR);
}

Attempt FactoryRun(const Practice& p) {
    // The register is fetched empty, before the factory runs, and the same collection is asked
    // afterwards. A count above 0 means success, so a run that fails must leave no asset in it.
    // Each try uses a new factory.
    return [p, assets = Broker::GetAssetCollection(p.company, p.kStart, p.kEnd, false)] {
        CAssetFactory().CreateAssets(ASSETS_MANY_DISPOSALS, p.company);
        return assets->GetNumberOfAssets() > 0;
    };
}

/// The period's record of a car, which has two further records to go with it.
counted_ptr<CAssetPeriod> StoredAssetPeriod(const Practice& p) {
    // The rows are written directly through the record classes, and the broker is asked for the
    // period's collection only at the end, once all three exist. All of them share group kCars and
    // asset 1, the key under which the record is then looked up.
    CAssetPeriod_DefaultDAO record;
    record.SetChart_id(p.kChart);
    record.SetPeriod_recno(p.period);
    record.SetGroup_no(kCars);
    record.SetAsset_no(1);
    EXPECT_TRUE(record.Update());

    CFixedAssetBaseDAO associated;
    associated.SetBus_recno(p.company.InternalId());
    associated.SetChartName(p.kChart);
    associated.SetGroup(kCars);
    associated.SetAsset_recno(1);
    // One record object serves for both rows: only the type changes between the updates, and the
    // other keys stay set.
    for (const short type : {1, 7}) {
        associated.SetRecord_type(type);
        EXPECT_TRUE(associated.Update());
    }
    return Broker::GetAssetPeriodCollection(p.company, p.kChart, p.period)->GetAssetPeriod(kCars, 1);
}

// SetGroup writes by itself, so there is no Persist. The key goes from group 525, asset 1, to
// group 523, asset 2. After a failed try the record has to be able to make the same move again.
Attempt AssetPeriodMoved(const Practice& p) {
    return [record = StoredAssetPeriod(p)] { return record->SetGroup(kPlant, 2); };
}

// Changes the keys of the further records by a call of its own, without a preceding SetGroup.
// HostsOwnSaves combines the two.
Attempt AssociatedRecordsMoved(const Practice& p) {
    return [record = StoredAssetPeriod(p)] { return record->SetAssociatedVOKFKeys(kPlant, 2, 3); };
}

// Fills the second CTAP and saves it through the period's collection, whereas ClaimsOfACTAP saves
// the page of the first CTAP alone.
Attempt ClaimsOfAPeriod(const Practice& p) {
    const auto claims = Broker::GetClaimsForCapitalAllowancesCollection(p.company, p.period);
    FillDistinct(*claims->Get(CTAP_SECOND), EACH_FIELD(CLAIMS_FOR_CAPITAL_ALLOWANCES_FIELDS));
    return Persisting(claims);
}

Saves FixedAssets() {
    return {
        {"Asset", OneAsset},
        {"Register", Register},
        {"ImportedRegister", ImportedRegister},
        {"CarsRepaired", CarsRepaired},
        {"NewFlagsCleared", NewFlagsCleared},
        {"FactoryRun", FactoryRun},
        {"AssetPeriodMoved", AssetPeriodMoved},
        {"AssociatedRecordsMoved", AssociatedRecordsMoved},
        {"ClaimsOfACTAP", CTAP_PAGE(GetClaimsForCapitalAllowances, CLAIMS_FOR_CAPITAL_ALLOWANCES_FIELDS)},
        {"ClaimsOfAPeriod", ClaimsOfAPeriod},
    };
}

/// The first page of stored loans, in which a participant has been replaced and a director's line and
/// postings have been changed.
counted_ptr<CCorpLoan> EditedLoans(const Practice& p) {
    // Gives the director two postings, of -100 and -200, for the loop below to flag.
    for (const double amount : {-100, -200}) AddPosting({p.company, p.person, {727, 2}, Day(1, 6, 2022), amount});
    const auto page = Broker::GetCorpLoan(p.company, p.period, CTAP_FIRST);
    const auto others = page->GetOtherParticipants();
    others->AddNewItem()->SetName("Bell");
    EXPECT_TRUE(page->EnsurePersisted());

    // Bell is already stored under sequence number 1, so the removal leaves a row for the save to
    // delete. The line for the trust, added next, is new and has to be inserted. It is then the
    // only participant, which is why Loans can take it as item 0.
    others->Remove(1);
    others->AddNewItem(p.trust)->SetLoanOutstanding(300);
    const auto director = page->GetDirectors()->GetItem(0);
    director->SetRepaymentWithin9Months({50, 0, p.kEnd});
    for (auto& posting : director->GetPostingCollection()) posting.set_flags(CPostingRecord::kRefersToPreviousPeriod);
    return page;
}

// The page that EditedLoans returns is dropped. The edits are in the broker's own page, and the
// period's collection, fetched from the same broker, saves them.
Attempt LoansOfAPeriod(const Practice& p) {
    EditedLoans(p);
    return Persisting(Broker::GetCorpLoansCollection(p.company, p.period));
}

Attempt DirectorsPostings(const Practice& p) {
    const auto director = EditedLoans(p)->GetDirectors()->GetItem(0);
    const auto postings = Broker::GetPostingDirectorLoanCollection(p.company, p.period, p.person, 0);
    // Passes the flags that were set in the director's view on to the broker's collection of
    // postings, which is the object saved here. Without this step that collection would not have
    // been given any change.
    postings->UpdateFromPostingCollectionView(director->GetPostingCollection());
    return Persisting(postings);
}

// The object is stored first, since the participant from EditedLoans is new and would have no row
// to delete. It also gets the pending edits out of the way, so that the attempt is the deletion
// alone.
Attempt Deleting(auto object) {
    EXPECT_TRUE(object->EnsurePersisted());
    return [object] { return object->Delete(); };
}

// The same edits are saved at each level: the whole period, one page, a list of the page and a
// single line. Each level can be called by itself and so has to be all or nothing by itself.
Saves Loans() {
    return {
        {"LoansOfAPeriod", LoansOfAPeriod},
        {"LoansOfACTAP", [](const Practice& p) { return Persisting(EditedLoans(p)); }},
        {"Directors", [](const Practice& p) { return Persisting(EditedLoans(p)->GetDirectors()); }},
        {"Director", [](const Practice& p) { return Persisting(EditedLoans(p)->GetDirectors()->GetItem(0)); }},
        {"DirectorDeleted", [](const Practice& p) { return Deleting(EditedLoans(p)->GetDirectors()->GetItem(0)); }},
        {"DirectorsPostings", DirectorsPostings},
        {"Participants", [](const Practice& p) { return Persisting(EditedLoans(p)->GetOtherParticipants()); }},
        {"Participant",
         [](const Practice& p) { return Persisting(EditedLoans(p)->GetOtherParticipants()->GetItem(0)); }},
        {"ParticipantDeleted",
         [](const Practice& p) { return Deleting(EditedLoans(p)->GetOtherParticipants()->GetItem(0)); }},
    };
}

/// The firm's list, with the entries 1 and 2 added.
template <class List, class Entry>
counted_ptr<List> ListOfTwo(const Practice& p, void (List::*add)(counted_ptr<Entry>)) {
    // The list type and the entry type are both deduced from the member function passed in: with
    // AddChargeableAsset, List is CChargeableAssetsCollection and Entry is what that function
    // takes. The list is created directly and nothing is stored yet.
    const auto list = List::Create(p.firm, p.firmPeriod);
    for (const long number : {1, 2}) (*list.*add)(Entry::Create(p.firm, p.firmPeriod, number));
    return list;
}

// Returns a preparation and not an attempt, as there is no practice yet when the table of saves is
// built.
auto ListStored(auto add) {
    return [add](const Practice& p) { return Persisting(ListOfTwo(p, add)); };
}

// Stores both entries first, so that the removal has a row to delete while the other entry stays.
// The remove function writes by itself and its result is the attempt's.
auto EntryRemoved(auto add, auto remove) {
    return [add, remove](const Practice& p) -> Attempt {
        const auto list = ListOfTwo(p, add);
        EXPECT_TRUE(list->EnsurePersisted());
        return [list, remove] { return (*list.*remove)(1); };
    };
}

// Saves an entry without a list around it. No field is set, so the new record itself is all there
// is to write.
Attempt ForeignProperty(const Practice& p) {
    return Persisting(CForeignIncomeFromLandAndPropertyData::Create(p.firm, p.firmPeriod, 1));
}

Attempt SuppressedNotes(const Practice& p) {
    const auto notes = Broker::GetSuppressAutomaticNotes(p.firm);
    notes->SetSuppressCashBasisWarn(true, true);
    return Persisting(notes);
}

// Sets the total on an adjustment of whichever kind it is given, so the three kinds share one
// preparation.
Attempt Adjusted(auto adjustment) {
    adjustment->SetTotalAdjustment(900);
    return Persisting(adjustment);
}

Attempt SoleTradersAdjustment(const Practice& p) {
    return Adjusted(std::make_shared<BusinessTax::CUITF40AdjustmentSoleTrader>(p.firm, p.person, 0));
}

// A period with two CTAPs, the second starting on the day after the first ends, with overrides of
// 100 and 200. Nothing is stored here: the callers save either the whole adjustment or the CTAPs
// of the period.
auto CompanysAdjustment(const Practice& p) {
    const auto adjustment = std::make_shared<BusinessTax::CUITF40AdjustmentCTax>(p.company, 0);
    auto* period = adjustment->AddAccountPeriod(p.period, 1, p.kStart, p.kEnd, true);
    period->AddCTAP(1, 6, 365, p.kStart, Day(31, 12, 2022), BusinessTax::Rule10_2)->SetOverrideAmount(100);
    period->AddCTAP(2, 7, 365, Day(1, 1, 2023), p.kEnd, BusinessTax::Rule10_2)->SetOverrideAmount(200);
    return adjustment;
}

// No total is set, unlike in Adjusted: the two overrides are what this call has to store, both or
// neither.
Attempt OverridesOfAPeriod(const Practice& p) {
    return [adjustment = CompanysAdjustment(p)] { return adjustment->PersistAllCTAPsInPeriod(1); };
}

// Each of the three lists appears twice, once stored as a whole and once with an entry removed.
// Most of the other entries are single pages of the firm.
Saves Partnerships() {
    using Disposals = CChargeableAssetsCollection;
    using Savings = CForeignSavingsNoTaxDeductedCollection;
    using Properties = CForeignIncomeFromLandAndPropertyDataCollection;
    return {
        {"GrantClaim", PAGE(CGrantClaim::Create(p.firm, p.firmPeriod), GRANT_CLAIM_FIELDS)},
        {"FirmsDeclaration", PAGE(Broker::GetDeclarationData(p.firm, p.firmPeriod), PARTNERSHIP_DECLARATION_COLUMNS)},
        {"FirmsAllowances", PAGE(Broker::GetPartnershipCapitalAllowances(p.firm, p.firmPeriod, p.kTaxYear),
                                 PARTNERSHIP_ALLOWANCES_FIELDS)},
        {"HolidayLettings",
         PAGE(Broker::GetPartnershipHolidayLettings(p.firm, p.firmPeriod, ECONOMIC_AREA_EEA), HOLIDAY_LETTINGS_FIELDS)},
        {"Statement", PAGE(Broker::GetPartnershipStatement(p.firm, "", p.firmPeriod), PARTNERSHIP_STATEMENT_COLUMNS)},
        {"ShareOutOverrides",
         PAGE(Broker::GetPartnershipPartnerShareOutOverrides(p.firm, p.person, {}, p.kTaxYear), SHARE_OUT_COLUMNS)},
        {"ForeignInformation",
         PAGE(Broker::GetForeignAdditionalInformation(p.firm, p.firmPeriod), FOREIGN_ADDITIONAL_FIELDS)},
        {"SuppressedNotes", SuppressedNotes},
        {"Disposals", ListStored(&Disposals::AddChargeableAsset)},
        {"DisposalRemoved", EntryRemoved(&Disposals::AddChargeableAsset, &Disposals::RemoveChargeableAsset)},
        {"ForeignSavings", ListStored(&Savings::AddForeignSavingNoTaxDeducted)},
        {"ForeignSavingRemoved",
         EntryRemoved(&Savings::AddForeignSavingNoTaxDeducted, &Savings::RemoveForeignSavingNoTaxDeducted)},
        {"ForeignProperty", ForeignProperty},
        {"ForeignProperties", ListStored(&Properties::AddForeignIncome)},
        {"ForeignPropertyRemoved", EntryRemoved(&Properties::AddForeignIncome, &Properties::RemoveForeignIncome)},
        {"TradesAdjustment", [](const Practice& p) { return Adjusted(Broker::GetTradesUITF40(p.firm)); }},
        {"SoleTradersAdjustment", SoleTradersAdjustment},
        {"CompanysAdjustment", [](const Practice& p) { return Adjusted(CompanysAdjustment(p)); }},
        {"OverridesOfAPeriod", OverridesOfAPeriod},
    };
}

// The last entry goes past the broker: it creates the data access object anew on each try and
// updates it with an empty argument, for the same person and tax year as PersonalTaxFlags.
Saves UsageFlags() {
    return {
        {"PartnershipFlags", PAGE(Broker::GetPartnershipDataFlags(p.firm, p.kTaxYear), PARTNERSHIP_DATA_FLAGS_FIELDS)},
        {"NonResidentFlags",
         PAGE(Broker::GetNonResidentDataFlags(p.company, p.kTaxYear), NON_RESIDENT_DATA_FLAGS_FIELDS)},
        {"PersonalTaxFlags",
         PAGE(Broker::GetPersonalTaxDataFlags(p.person, p.kTaxYear), PERSONAL_TAX_DATA_FLAGS_FIELDS)},
        {"TrustFlags", PAGE(Broker::GetTrustTaxDataFlags(p.trust, p.kTaxYear), TRUST_TAX_DATA_FLAGS_FIELDS)},
        {"P11dFlags", PAGE(Broker::GetP11dDataFlags(p.company), P11D_DATA_FLAGS_COLUMNS)},
        {"FlagsThroughDataAccess", CALL(PersonalTax::Data::PersonalTaxDataFlagsDA(p.person, p.kTaxYear).Update({}))},
    };
}

/// What a host gets that wraps two saves in one of its own.
KindOfSave Together(const char* name, const auto& prepareFirst, const auto& prepareSecond) {
    return {name, [=](const Practice& p) -> Attempt {
                // Both preparations run before the outer save begins, so what they store is not
                // part of it and stays when it fails.
                const Attempt first = prepareFirst(p), second = prepareSecond(p);
                // If the first save fails, the second is not tried, and the false result makes the
                // outer save fail. If only the second fails, the rows of the first must go too,
                // although it succeeded in itself. The retry calls both again, so the first must
                // then write its rows once more and not regard them as stored.
                return [=] { return Save([&] { return first() && second(); }); };
            }};
}

Saves HostsOwnSaves() {
    using Disposals = CChargeableAssetsCollection;
    // Register and loans come in both orders, so that each is once the part that was finished and
    // has to be undone. For the move, both preparations store the same rows, the second over the
    // first, before either attempt runs.
    return {
        Together("RegisterThenLoans", &Register, &LoansOfAPeriod),
        Together("LoansThenRegister", &LoansOfAPeriod, &Register),
        Together("MoveThenAssociatedRecords", &AssetPeriodMoved, &AssociatedRecordsMoved),
        Together("RemovalThenNotes", EntryRemoved(&Disposals::AddChargeableAsset, &Disposals::RemoveChargeableAsset),
                 &SuppressedNotes),
    };
}

}  // namespace

// Only collects names and functions. Nothing is stored until a preparation is called, so the list
// can be built while the tests are being registered.
std::vector<KindOfSave> EveryKindOfSave() {
    Saves all;
    // A new area has to be added here to be tested at all.
    for (const Saves& area : {SetUpCalls(), Clients(), CorporationTax(), FixedAssets(), Loans(), Partnerships(),
                              UsageFlags(), HostsOwnSaves()}) {
        all.insert(all.end(), area.begin(), area.end());
    }
    return all;
}

}  // namespace Dovu::BusinessRules::Taxation
