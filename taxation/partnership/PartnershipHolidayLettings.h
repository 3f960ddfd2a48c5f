/*
 * Describes the holiday lettings of one period in one economic area as a stored page. One field
 * list supplies the amounts and elections, and the page base supplies the business and period. The
 * area is given at creation and becomes part of the record's key, so a period can have a separate
 * page for each area.
 */
#pragma once

#include <taxation/legislation/BusinessTaxLegislation.h>
#include <taxation/partnership/PartnershipPage.h>
#include <taxation/platform/records/PartnershipRecords.h>

namespace Dovu::BusinessRules::Taxation {

// The second argument names the member, so HolidayIncome becomes m_HolidayIncome. An amount added
// here does not join GetHolidayExpenses or HasAnyValues by itself, as both name their amounts one
// by one.
#define HOLIDAY_LETTINGS_FIELDS(FIELD)                                           \
    FIELD(double, HolidayIncome, Land_HolidayIncome)                             \
    FIELD(double, HolidayRent, Land_HolidayRent)                                 \
    FIELD(double, HolidayRepairs, Land_HolidayRepairs)                           \
    FIELD(double, HolidayCharges, Land_HolidayCharges)                           \
    FIELD(double, HolidayLegal, Land_HolidayLegal)                               \
    FIELD(double, HolidayServices, Land_HolidayServices)                         \
    FIELD(double, HolidayOther, Land_HolidayOther)                               \
    FIELD(double, HolidayPrivate, Land_HolidayPrivate)                           \
    FIELD(double, HolidayBalancing, Land_HolidayBalancing)                       \
    FIELD(double, HolidayCapital, Land_HolidayCapital)                           \
    FIELD(long, HolidayEnvironFriendCA, Land_HolidayEnvironFriendCA)             \
    FIELD(double, HolidayLossBroughtForward, Land_HolidayLossBroughtForward)     \
    FIELD(long, HolidayGraceElection, Land_HolidayGraceElection)                 \
    FIELD(bool, IsUsingTraditionalAccounting, Land_IsUsingTraditionalAccounting) \
    FIELD(double, HolidayElectricChargePoint, Land_HolidayElectricChargePoint)   \
    FIELD(double, HolidayZeroEmissionCars, Land_HolidayZeroEmissionCars)

/// The furnished holiday lettings of one period, in the UK or in the European Economic Area.
class DOVU_API CPartnershipHolidayLettings final
    : public CPartnershipPage<CPartnershipHolidayLettings, CPartnerships_Land_HolidayLettingsDAO> {
public:
    // Hides the two-argument Create of the base, so a page cannot be made through this class
    // without an area.
    static counted_ptr<CPartnershipHolidayLettings> Create(const KOMA_INT_REF& client, long periodRecNo,
                                                           EconomicAreas area);

    using CStoredPage::Clone;

    EconomicAreas GetEconomicArea() const { return m_area; }

    // Leaves out private use, balancing, capital and the allowances: rent of 1,000, repairs of 200
    // and capital of 500 give 1,200.
    double GetHolidayExpenses() const;

    /// Whether the income, an expense, or the allowance for charge points or zero-emission cars is above 0.
    bool HasAnyValues() const;

    DOVU_FIELDS(Fields, HOLIDAY_LETTINGS_FIELDS)

    CPartnershipHolidayLettings(const KOMA_INT_REF& client, long periodRecNo, EconomicAreas area)
        : CPartnershipPage(client, periodRecNo), m_area(area) {}

    void Address(CPartnerships_Land_HolidayLettingsDAO& record) const override;

    // Belongs to the key and not to the field list, so it comes from the constructor and has no
    // setter.
    EconomicAreas m_area;
};

}  // namespace Dovu::BusinessRules::Taxation
