#pragma once

#include <taxation/core/BusinessObjectBase.h>
#include <taxation/platform/AccountingPeriods.h>
#include <taxation/platform/Identifiers.h>
#include <taxation/platform/ReturnFigures.h>

#include <vector>

namespace Dovu::BusinessRules::Taxation {

/// Scales a partnership's figures from its periods of account to a tax year in which none of them ends.
///
/// A tax year in which a period ends takes that period whole, whatever its length; one in which none ends takes
/// its own days of the period that runs through it. That is the basis-period rule for periods of twelve months.
/// Where the law takes other days (the twelve months to the date of a long period, the first twelve months after
/// a short first one, a change of accounting date, and from 2024-25 the tax year's days of the two periods that it
/// runs through, with 2023-24's transition part), one ratio cannot hold the shares, and the host combines them.
///
/// A tax year is named by the year in which it ends. Dates are day numbers, and 0 is no date.
class DOVU_API CPartnershipApportioning final : public CBusinessObjectBase {
public:
    /// Reads the client's annual periods; the caller owns the object. `IsPopulated` is false if the read
    /// failed: create another to try again, since `EnsurePopulated` would `Clear` this one.
    static CPartnershipApportioning* Create(const KOMA_INT_REF& client, long commencementDate,
                                            bool apportioningRequested);

    /// The first tax year that is ever apportioned.
    static long GetYearOfIntroduction();

    /// The tax year in which the business began; 0 without a commencement date.
    long FirstTaxYear() const;

    bool AnyPeriodEndDatesInTaxYearIgnorePShipChange(long taxYear) const;
    bool AnyPeriodEndDatesInFirstTaxYear() const;
    /// False also when a period ended in the year before the business became a partnership.
    bool AnyPeriodEndDatesInTaxYear(long taxYear) const;
    /// Looks at the next two tax years only; not valid when no period ends in them.
    qper_BAP FirstPeriodThatEndsAfterTaxYear(long taxYear) const;

    /// Never for a tax year that ends before the business began.
    bool TaxYearRequiresApportioning(long taxYear) const;

    /// The tax year's days over those of the period that runs through it; 1 when there is nothing to
    /// apportion, and, where apportioning is asked for, 0 in a tax year that ends before the business began,
    /// since nothing arises then. In the
    /// first year the days run from commencement to `countEnd`, by default 5 April, and the period's to
    /// `periodEnd`, by default its stored end.
    double ApportioningRatio(long taxYear, long countEnd, long periodEnd) const;

    /// The ratio for the annual investment allowance: where apportioning is asked for, 0 in a tax year that ends
    /// before the business began; 1 in a tax year that needs no apportioning; else, for a period that straddles its
    /// start on 6 April 2008, a share between 0 and 1, and 0 for any other period.
    double ApportioningRatioAIA(long periodStart, long periodEnd, long taxYear) const;

    /// Each amount becomes whole pounds, even at a ratio of 1. Totals are added up again from the scaled
    /// amounts, and bytes that are not amounts are left alone.
    void Apportion(double& amount, double ratio) const;
    void Apportion(TLD_1300_CAPITAL_ALLOWANCES& figures, long taxYear, long periodStart, long periodEnd) const;
    void Apportion(TLD_1300_INCOME_AND_EXPENSES& figures, long taxYear) const;
    void Apportion(TLD_VOSP_TOTALS& figures, long taxYear) const;
    void Apportion(TLD_VOSP_SA_PROPERTY& figures, long taxYear) const;

    /// Also forgets the commencement date and the request, so no year is apportioned after a forced read.
    void Clear() override;
    bool Populate() override;
    bool Persist() override { return true; }

private:
    CPartnershipApportioning(const KOMA_INT_REF& client, long commencementDate, bool apportioningRequested);

    bool EndsBeforeBecomingPartnership(const qper_BAP& period, long taxYear) const;
    /// False without a commencement date.
    bool EndsBeforeTheTradeBegan(long taxYear) const;
    /// The first period that ends after the tax year: in a year in which none ends, the one that runs through it.
    std::vector<qper_BAP>::const_iterator PeriodRunningThrough(long taxYear) const;
    double ShareOfPeriodRunningThrough(long taxYear) const;

    KOMA_INT_REF m_client;
    long m_commencementDate;
    bool m_apportioningRequested;
    std::vector<qper_BAP> m_periods;
};

}  // namespace Dovu::BusinessRules::Taxation
