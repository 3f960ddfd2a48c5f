#pragma once

#include <taxation/core/BusinessObjectBase.h>
#include <taxation/legislation/RateChanges.h>
#include <taxation/platform/CTAPNo.h>
#include <taxation/platform/Identifiers.h>

#include <optional>
#include <string>
#include <vector>

namespace Dovu::BusinessRules::Taxation {

class CAssetCollection;

/// How the annual investment allowance (AIA) stands in the limit period in which an asset was bought:
/// the limit, and what the pools and the short-life assets have had. Hosts depend on the spelling.
class DOVU_API CAIADetails final : public CStatelessObject {
public:
    static counted_ptr<CAIADetails> Create(double limit, double pools, double individualAssets);
    static counted_ptr<CAIADetails> Create() { return Create(0, 0, 0); }

    double GetAIALimit() const { return m_limit; }
    void SetAIALimit(double limit) { m_limit = limit; }
    double GetAIAPools() const { return m_pools; }
    void SetAIAPools(double pools) { m_pools = pools; }
    double GetAIAInvidiualAssets() const { return m_individualAssets; }
    void SetAIAInvidiualAssets(double individualAssets) { m_individualAssets = individualAssets; }

    /// What is left for an asset that already has `ownClaim` of the individual assets' AIA.
    double GetAIAAvailable(double ownClaim) const { return m_limit - m_pools - (m_individualAssets - ownClaim); }

private:
    CAIADetails(double limit, double pools, double individualAssets)
        : m_limit(limit), m_pools(pools), m_individualAssets(individualAssets) {}

    double m_limit;
    double m_pools;
    double m_individualAssets;
};

/// The limit of the annual investment allowance (AIA) for a period, in pounds, with its workings.
///
/// Changes of the yearly limit divide a period into up to three limit periods: FY1 runs to the day before
/// the first change, FY2 from it, and FY3 from the second. Both ends belong to a period, and it straddles
/// a change when start < change <= end. `periodLimit` is the whole period's limit as the caller has it.
class DOVU_API CAIALimitCalculation final : public CStatelessObject {
public:
    static counted_ptr<CAIALimitCalculation> Create();

    /// The workings of everything that this object has computed. Nothing clears them.
    std::string GetCalculationNarrative() const { return m_narrative; }

    /// Keeps a limited company at the limit of 2016.
    void SetRemove2019RateChange(bool remove) { m_remove2019RateChange = remove; }

    // The limit of a period

    /// The days' share of a yearly limit, rounded up to pounds: one line of the narrative.
    double GetApportionedAIALimit(long days, long daysInYear, double limit);

    /// The sum for those sub-periods that begin on or after `from`; pass `start` for all of them.
    double GetAIALimit(int companyType, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& from,
                       const qdt_DATE_VALUE& end);

    /// The whole period's limit, or the override where that is no higher, to the nearest pound. An override
    /// below 0 is refused with a report, and the period keeps its limit.
    double GetAIALimit(int companyType, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end, bool useOverride,
                       double overrideLimit);

    /// The limit as if `change` were the only one.
    double GetAIALimit(int companyType, counted_ptr<CRateChange> change, const qdt_DATE_VALUE& start,
                       const qdt_DATE_VALUE& end);

    // The most that can be claimed on what was bought in each limit period

    double GetAIALimitFY1(int companyType, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end, double periodLimit);
    double GetAIALimitFY2(int companyType, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end, double periodLimit);
    /// The whole period's limit by the law, whatever `periodLimit` is.
    double GetAIALimitFY3(int companyType, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end, double periodLimit);

    /// Across two changes, FY1 and FY2 share one limit: FY1's after a fall, FY2's after a rise. `claimed` is
    /// what the other one has had of it.
    double GetAIALimitFY1(int companyType, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end, double periodLimit,
                          double claimed);
    double GetAIALimitFY2(int companyType, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end, double periodLimit,
                          double claimed);

    /// The limit of the limit period of the purchase, less the two claims in it; 0 for a date outside the
    /// period. Here and in `GetAIADetails`, that limit always counts the change of 2019.
    double GetAmountAvailableToClaim(const qdt_DATE_VALUE& purchased, double periodLimit, const qdt_DATE_VALUE& start,
                                     const qdt_DATE_VALUE& end, int companyType, double firstFY1, double firstFY2,
                                     double firstFY3, double secondFY1, double secondFY2, double secondFY3) const;

    /// An empty handle for a date outside the period. The limit is 0 for what was bought in the chargeable
    /// period in which the client's trade ceased, by its trading dates.
    counted_ptr<CAIADetails> GetAIADetails(const KOMA_INT_REF& client, const std::string& chart, long periodRecNo,
                                           counted_ptr<CAssetCollection> assets, long companyType,
                                           const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end,
                                           const qdt_DATE_VALUE& purchased, double periodLimit, double poolsFY1,
                                           double poolsFY2, double poolsFY3, CTAPNo ctap, int multipleTradeID) const;

    /// Whether, in either of the details, the amount is above the limit, what the pools leave of it, or
    /// what is available. An empty handle sets no limit.
    bool HasAIALimitBeenExceeded(counted_ptr<CAIADetails> first, counted_ptr<CAIADetails> second, double amount,
                                 double ownClaim) const;

    // The limit periods. One that the period does not have has an empty start. A change on the very last
    // day starts FY2, or as the second change FY3, on that day.

    qdt_DATE_VALUE GetFY1StartDate(int companyType, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const;
    qdt_DATE_VALUE GetFY1EndDate(int companyType, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const;
    qdt_DATE_VALUE GetFY2StartDate(int companyType, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const;
    qdt_DATE_VALUE GetFY2EndDate(int companyType, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const;
    qdt_DATE_VALUE GetFY3StartDate(int companyType, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const;
    qdt_DATE_VALUE GetFY3EndDate(int companyType, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const;

    // Changes of the limit

    bool GetStraddlesAIALimitChange(int companyType, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const;
    bool DoesPeriodStraddleAnAIALimitIncreaseChangeDate(int companyType, const qdt_DATE_VALUE& start,
                                                        const qdt_DATE_VALUE& end) const;
    /// Exactly two.
    bool DoesPeriodStraddleTwoAIALimitChanges(int companyType, const qdt_DATE_VALUE& start,
                                              const qdt_DATE_VALUE& end) const;
    bool DoesPeriodStraddle1stJan2013AIALimitChangeDate(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const;
    bool DoesPeriodStraddleApril2014AIALimitChangeDate(int companyType, const qdt_DATE_VALUE& start,
                                                       const qdt_DATE_VALUE& end) const;
    bool DoesPeriodStraddle1stJan2016AIALimitChangeDate(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const;
    bool DoesPeriodStraddle1stJan2019AIALimitChangeDate(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const;

    /// The last change that the period straddles, or else the one in force at its start.
    qdt_DATE_VALUE GetAIALimitChange(int companyType, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const;
    qdt_DATE_VALUE GetAIALegislationStartDate(int companyType) const;

private:
    /// One of FY1 to FY3, which `index` counts from 0.
    struct LimitPeriod {
        std::size_t index;
        qdt_DATE_VALUE start;
        qdt_DATE_VALUE end;
        double limit;
    };

    CAIALimitCalculation() = default;

    counted_ptr<CRateChangeCollection> Changes(int companyType) const;
    /// The first change from the day after the start to the end.
    counted_ptr<CRateChange> FirstChange(int companyType, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const;

    /// The first day of each sub-period, and then the day after the period.
    std::vector<qdt_DATE_VALUE> SplitDates(int companyType, const qdt_DATE_VALUE& start,
                                           const qdt_DATE_VALUE& end) const;

    double StraddledLimit(int companyType, const qdt_DATE_VALUE& change, const qdt_DATE_VALUE& start,
                          const qdt_DATE_VALUE& end, double before, double after);
    double FY1LimitOfIncrease(int companyType, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end);
    /// What FY1 and FY2 share across two changes.
    double LimitBeforeTheSecondChange(int companyType, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end,
                                      double periodLimit);
    std::optional<LimitPeriod> LimitPeriodOf(const qdt_DATE_VALUE& purchased, int companyType,
                                             const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end,
                                             double periodLimit) const;

    std::string m_narrative;
    bool m_remove2019RateChange = false;
};

}  // namespace Dovu::BusinessRules::Taxation
