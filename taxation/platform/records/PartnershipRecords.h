/*
 * Describes the stored records of a partnership's return as column lists that `DOVU_RECORD` turns
 * into classes of the `CPartnershipsBaseDAO` family. Records 1 to 6 split the trading pages by
 * subject, and the later ones hold lettings, disposals, the statement, share-out overrides and
 * suppressed warnings. The numbers share a series with the foreign pages, which take 23 to 28 and
 * 30. Some values appear in more than one record under the same or a similar name, and nothing
 * here keeps them in step, so check which record a caller reads before changing what is written.
 */
#pragma once

#include <taxation/platform/records/Partnerships.h>

#include <string>

// The records of the partnership return, apart from its foreign pages.

namespace Dovu::DataAccess::TaxationData {

// Kept apart from the full list below so that these columns can be expanded without `Provisional`.
// Answers such as `FullPeriod` and `ForceFull` are text, not bool, so they have to be compared
// with the stored text. `NotAllBoxes` is text while `NotAllBoxes2002` is a long. `VatExclusive`
// and `OtherIncome` also exist in record 3, with the same names and types, so the class decides
// which of the two is meant.
#define PARTNERSHIP_DETAILS_VALUES(COLUMN) \
    COLUMN(std::string, AntiAvoid)         \
    COLUMN(std::string, FullPeriod)        \
    COLUMN(std::string, SeparateSchedule)  \
    COLUMN(std::string, OmitBalance)       \
    COLUMN(std::string, NotAllBoxes)       \
    COLUMN(std::string, APChanged)         \
    COLUMN(std::string, SecondChange)      \
    COLUMN(std::string, BDAdditional1)     \
    COLUMN(std::string, BDAdditional2)     \
    COLUMN(std::string, BDAdditional3)     \
    COLUMN(std::string, BDAdditional4)     \
    COLUMN(std::string, BDAdditional5)     \
    COLUMN(std::string, BDAdditional6)     \
    COLUMN(std::string, BDAdditional7)     \
    COLUMN(std::string, BDAdditional8)     \
    COLUMN(std::string, BDAdditional9)     \
    COLUMN(std::string, BDAdditional10)    \
    COLUMN(std::string, NatureOfTrade)     \
    COLUMN(double, ProvisionalFigure)      \
    COLUMN(std::string, ForceFull)         \
    COLUMN(std::string, WantPPSReport)     \
    COLUMN(std::string, VatExclusive)      \
    COLUMN(double, OtherIncome)            \
    COLUMN(long, NotAllBoxes2002)

// Adds the one column left out above. `Provisional` is text and `ProvisionalFigure` an amount, and
// the declaration has a third, `ProvisionalFigures`, which is text again.
#define PARTNERSHIP_DETAILS_COLUMNS(COLUMN) \
    PARTNERSHIP_DETAILS_VALUES(COLUMN)      \
    COLUMN(std::string, Provisional)
DOVU_RECORD(CPartnerships_TrInc_BusinessDetailsDAO, CPartnershipsBaseDAO, 1, PARTNERSHIP_DETAILS_COLUMNS);

// Most allowances have a balancing charge beside them, but the annual investment allowance, both
// structures and buildings allowances and zero-emission cars have none, so don't expect a pair for
// each. The totals are stored, not derived: with 1200 for motor and 800 for plant,
// `AllowanceTotal` is 2000 only if the writer puts it there. A new allowance therefore also needs
// adding wherever the total is worked out.
#define PARTNERSHIP_ALLOWANCES_COLUMNS(COLUMN)              \
    COLUMN(double, AllowanceMotor)                          \
    COLUMN(double, BalancingMotor)                          \
    COLUMN(double, AllowancePlant)                          \
    COLUMN(double, BalancingPlant)                          \
    COLUMN(double, AllowanceAgricultural)                   \
    COLUMN(double, BalancingAgricultural)                   \
    COLUMN(double, AllowanceOther)                          \
    COLUMN(double, BalancingOther)                          \
    COLUMN(double, CapitalAllowAIA)                         \
    COLUMN(double, AllowanceEquipment)                      \
    COLUMN(double, BalancingEquipment)                      \
    COLUMN(double, AllowanceElectricChargePoint)            \
    COLUMN(double, BalancingElectricChargePoint)            \
    COLUMN(double, AllowanceStructuresAndBuilding)          \
    COLUMN(double, AllowanceFreeportStructuresAndBuildings) \
    COLUMN(double, AllowanceZeroEmissionCars)               \
    COLUMN(double, AllowanceTotal)                          \
    COLUMN(double, BalancingTotal)
DOVU_RECORD(CPartnerships_TrInc_CapitalAllowancesDAO, CPartnershipsBaseDAO, 2, PARTNERSHIP_ALLOWANCES_COLUMNS);

// The `D` and `E` columns run in parallel: sixteen headings with the same endings, then a total,
// so `DMotor` belongs with `EMotor`. A heading added to one set needs its twin in the other to
// keep that pairing. `EGoodsOwnUse` is the exception, with no `D` column, and it comes after
// `ETotal`. Both totals are columns of their own and don't follow when a heading changes.
#define PARTNERSHIP_INCOME_COLUMNS(COLUMN) \
    COLUMN(std::string, VatExclusive)      \
    COLUMN(double, Turnover)               \
    COLUMN(double, GrossProfit)            \
    COLUMN(double, OtherIncome)            \
    COLUMN(double, DCostSales)             \
    COLUMN(double, DConstruction)          \
    COLUMN(double, DDirect)                \
    COLUMN(double, DEmployee)              \
    COLUMN(double, DPremises)              \
    COLUMN(double, DRepairs)               \
    COLUMN(double, DAdmin)                 \
    COLUMN(double, DMotor)                 \
    COLUMN(double, DTravel)                \
    COLUMN(double, DAdvert)                \
    COLUMN(double, DLegal)                 \
    COLUMN(double, DBadDebts)              \
    COLUMN(double, DInterest)              \
    COLUMN(double, DOtherFinance)          \
    COLUMN(double, DDepreciation)          \
    COLUMN(double, DOtherExpenses)         \
    COLUMN(double, DTotal)                 \
    COLUMN(double, ECostSales)             \
    COLUMN(double, EConstruction)          \
    COLUMN(double, EDirect)                \
    COLUMN(double, EEmployee)              \
    COLUMN(double, EPremises)              \
    COLUMN(double, ERepairs)               \
    COLUMN(double, EAdmin)                 \
    COLUMN(double, EMotor)                 \
    COLUMN(double, ETravel)                \
    COLUMN(double, EAdvert)                \
    COLUMN(double, ELegal)                 \
    COLUMN(double, EBadDebts)              \
    COLUMN(double, EInterest)              \
    COLUMN(double, EOtherFinance)          \
    COLUMN(double, EDepreciation)          \
    COLUMN(double, EOtherExpenses)         \
    COLUMN(double, ETotal)                 \
    COLUMN(double, EGoodsOwnUse)
DOVU_RECORD(CPartnerships_TrInc_IncomeAndExpensesDAO, CPartnershipsBaseDAO, 3, PARTNERSHIP_INCOME_COLUMNS);

// `CapitalAllowances` and `BalancingCharges` are single figures here, while record 2 holds them by
// kind with totals. They are stored separately, so a change to record 2 has to be carried over to
// this one by the code that makes it.
#define PARTNERSHIP_TAX_ADJUSTMENTS_COLUMNS(COLUMN) \
    COLUMN(double, PersonalUse)                     \
    COLUMN(double, TotalAdditions)                  \
    COLUMN(double, DeductionsFromNet)               \
    COLUMN(double, NetBusinessProfit)               \
    COLUMN(double, CapitalAllowances)               \
    COLUMN(double, BalancingCharges)                \
    COLUMN(double, AdjustedProfits)                 \
    COLUMN(double, FarmersAveraging)                \
    COLUMN(double, TotalPrivExpenses)
DOVU_RECORD(CPartnerships_TrInc_TaxToProfitDAO, CPartnershipsBaseDAO, 4, PARTNERSHIP_TAX_ADJUSTMENTS_COLUMNS);

// More than the signature is kept here. The two figures for business premises renovation are in
// this record and not with the other allowances in record 2, so code that gathers the allowances
// from record 2 alone misses them. The `Q11` answers are text, like the other answers on the form.
// There are three telephone columns, and the name of the signatory, `SignName`, is apart from
// `CapacityName`, which heads an address.
#define PARTNERSHIP_DECLARATION_COLUMNS(COLUMN)          \
    COLUMN(std::string, DetailsWrong)                    \
    COLUMN(std::string, TelephoneNumber)                 \
    COLUMN(std::string, AgentsTelephone)                 \
    COLUMN(std::string, ClientsTelephone)                \
    COLUMN(std::string, ProvisionalFigures)              \
    COLUMN(std::string, Capacity)                        \
    COLUMN(std::string, SignName)                        \
    COLUMN(std::string, CapacityName)                    \
    COLUMN(std::string, CapacityAddr1)                   \
    COLUMN(std::string, CapacityAddr2)                   \
    COLUMN(std::string, CapacityAddr3)                   \
    COLUMN(std::string, CapacityTown)                    \
    COLUMN(std::string, CapacityCounty)                  \
    COLUMN(std::string, CapacityPostCode)                \
    COLUMN(std::string, AgentsName)                      \
    COLUMN(std::string, AgentsReference)                 \
    COLUMN(std::string, CoronaSupportPaymentsReceived)   \
    COLUMN(std::string, Q11Trade)                        \
    COLUMN(std::string, Q11StateShort)                   \
    COLUMN(std::string, Q11StateFull)                    \
    COLUMN(std::string, Q11Land)                         \
    COLUMN(std::string, Q11Foreign)                      \
    COLUMN(std::string, Q11TradingExtra)                 \
    COLUMN(std::string, Q11Disposal)                     \
    COLUMN(std::string, Q11Savings)                      \
    COLUMN(DayNumber, SigningDate)                       \
    COLUMN(double, BusinessPremisesRenovationAllowances) \
    COLUMN(double, BusinessPremisesRenovationBalancing)
DOVU_RECORD(CPartnerships_TrInc_DeclarationDAO, CPartnershipsBaseDAO, 5, PARTNERSHIP_DECLARATION_COLUMNS);

// A record of its own for a single amount, so it can be absent while the rest of the trading pages
// exist.
#define GRANT_CLAIM_COLUMNS(COLUMN) COLUMN(double, IncorrectGrantClaimAmount)
DOVU_RECORD(CPartnerships_TrInc_GrantClaimsDAO, CPartnershipsBaseDAO, 6, GRANT_CLAIM_COLUMNS);

#define HOLIDAY_LETTINGS_COLUMNS(COLUMN)            \
    COLUMN(double, Land_HolidayIncome)              \
    COLUMN(double, Land_HolidayRent)                \
    COLUMN(double, Land_HolidayRepairs)             \
    COLUMN(double, Land_HolidayCharges)             \
    COLUMN(double, Land_HolidayLegal)               \
    COLUMN(double, Land_HolidayServices)            \
    COLUMN(double, Land_HolidayOther)               \
    COLUMN(double, Land_HolidayPrivate)             \
    COLUMN(double, Land_HolidayBalancing)           \
    COLUMN(double, Land_HolidayCapital)             \
    COLUMN(long, Land_HolidayEnvironFriendCA)       \
    COLUMN(double, Land_HolidayLossBroughtForward)  \
    COLUMN(long, Land_HolidayGraceElection)         \
    COLUMN(bool, Land_IsUsingTraditionalAccounting) \
    COLUMN(double, Land_HolidayElectricChargePoint) \
    COLUMN(double, Land_HolidayZeroEmissionCars)
/// The primary type is the code of the economic area.
DOVU_RECORD(CPartnerships_Land_HolidayLettingsDAO, CPartnershipsBaseDAO, 10, HOLIDAY_LETTINGS_COLUMNS);

// The description and the further details are each held in two columns, so longer text has to be
// divided before it is stored and joined in order when it is read.
#define CHARGEABLE_ASSET_COLUMNS(COLUMN) \
    COLUMN(std::string, Dis_Desc1)       \
    COLUMN(std::string, Dis_Desc2)       \
    COLUMN(std::string, Dis_Quote)       \
    COLUMN(double, Dis_Proceeds)         \
    COLUMN(std::string, Dis_Further1)    \
    COLUMN(std::string, Dis_Further2)
DOVU_RECORD(CPartnerships_Dis_MasterDAO, CPartnershipsBaseDAO, 31, CHARGEABLE_ASSET_COLUMNS);

// Two independent flags, so the record itself can hold both as true; it doesn't force a choice
// between the two sets of tax rules.
#define PARTNERSHIP_STATEMENT_COLUMNS(COLUMN)       \
    COLUMN(bool, StatementUsingCorporationTaxRules) \
    COLUMN(bool, StatementUsingTaxRulesForNonResidents)
DOVU_RECORD(CPartnerships_PartnershipStatementDAO, CPartnershipsBaseDAO, 40, PARTNERSHIP_STATEMENT_COLUMNS);

// Each override has a flag that says whether the computed share is used instead, so read the flag
// before the amount: an override of 0 is a value like any other. The joint case has one flag for
// two amounts, so the primary and secondary shares are overridden together or not at all.
#define SHARE_OUT_COLUMNS(COLUMN)                                           \
    COLUMN(bool, PartnerShareOutOverridesForTaxYear_UseComputed)            \
    COLUMN(double, PartnerShareOutOverridesForTaxYear_Override)             \
    COLUMN(bool, PartnerShareOutOverridesForTaxYear_JointUseComputed)       \
    COLUMN(double, PartnerShareOutOverridesForTaxYear_JointPrimaryOverride) \
    COLUMN(double, PartnerShareOutOverridesForTaxYear_JointSecondaryOverride)
/// The period is a tax year, and each type is the kind of client that the partner is.
DOVU_RECORD(CPartnerships_PartnerShareOutOverridesForTaxYearDAO, CPartnershipsBaseDAO, 41, SHARE_OUT_COLUMNS);

// Each flag silences one warning. Because the record has no period, a warning silenced while
// working on one period stays silenced for the others of that business.
#define SUPPRESSED_NOTES_COLUMNS(COLUMN)               \
    COLUMN(bool, SuppressLimitedCompanyPartnerWarning) \
    COLUMN(bool, SuppressCashBasisWarning)             \
    COLUMN(bool, SuppressUITF40Warning)                \
    COLUMN(bool, SuppressFormIsSignedOnBehalfWarning)  \
    COLUMN(bool, SuppressMoreThanOneAccountingPeriodWarning)
/// One for the business, with no period.
DOVU_RECORD(CPartnerships_SuppressWarningsDAO, CPartnershipsBaseDAO, 42, SUPPRESSED_NOTES_COLUMNS);

}  // namespace Dovu::DataAccess::TaxationData
