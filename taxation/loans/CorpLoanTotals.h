#pragma once

#include <taxation/platform/CTAPNo.h>
#include <taxation/platform/Date.h>
#include <taxation/platform/Identifiers.h>

#include <array>

namespace Dovu::BusinessRules::Taxation {

class CCorpLoanParticipant;

/// A part of the CTAP. Any other number reads as 0 and sets nothing.
enum LoanTotalType : int {
    LOAN_TOTAL_WHOLE = 0,
    LOAN_TOTAL_PRE_SPLIT = 1,   ///< Before the change of rate; 0 unless the CTAP straddles one.
    LOAN_TOTAL_POST_SPLIT = 2,  ///< From the change of rate on; likewise.
};

/// The Act under which the tax is charged: the later one for a CTAP that starts on or after 1 April 2010.
enum TaxChargeableType : int { TAX_CHARGEABLE_S419 = 0, TAX_CHARGEABLE_S455 = 1 };

/// The totals that are kept for each part of the CTAP. A row gives `GetTotalName(type)` and
/// `SetTotalName(value, type)`. A repayment is what was repaid and what was released together.
#define LOAN_SPLIT_TOTALS(TOTAL)  \
    TOTAL(LoanOutstanding)        \
    TOTAL(RepaidWithin9Months)    \
    TOTAL(ReleasedWithin9Months)  \
    TOTAL(RepaymentWithin9Months) \
    TOTAL(RepaidAfter9Months)     \
    TOTAL(ReleasedAfter9Months)   \
    TOTAL(RepaymentAfter9Months)

#define DOVU_DETAIL_LOAN_TOTAL_ACCESSORS(Name)              \
    double GetTotal##Name(LoanTotalType type) const {       \
        return GetTotal(m_##Name, type);                    \
    }                                                       \
    void SetTotal##Name(double value, LoanTotalType type) { \
        SetTotal(value, m_##Name, type);                    \
    }

#define DOVU_DETAIL_LOAN_TOTAL_MEMBER(Name) Parts m_##Name{};

/// The totals of a CT600A page and the s455 tax on them, as `CCorpLoan::GetCorpLoansTotals` gives them.
/// In a split CTAP, each whole total is its two parts together.
class DOVU_API CCorpLoanTotals {
public:
    CCorpLoanTotals() = default;
    CCorpLoanTotals(const CCorpLoanTotals&) = default;
    CCorpLoanTotals& operator=(const CCorpLoanTotals&) = default;
    virtual ~CCorpLoanTotals() = default;

    /// Gives new totals the rates and the split of a CTAP. Without it there is no tax.
    void SetupTaxDetails(KOMA_INT_REF client, long periodRecNo, CTAPNo ctap);

    /// A loan, a repayment or a release below 0 counts as 0. The amounts brought and carried forward are added
    /// as they stand.
    void AddLine(const CCorpLoanParticipant& line);

    /// Adds the amounts; the rates and the split stay those of the left side.
    CCorpLoanTotals& operator+=(const CCorpLoanTotals& other);
    CCorpLoanTotals operator+(const CCorpLoanTotals& other) const { return CCorpLoanTotals(*this) += other; }

    LOAN_SPLIT_TOTALS(DOVU_DETAIL_LOAN_TOTAL_ACCESSORS)

    double GetTotalBroughtForward() const { return m_broughtForward; }
    void SetTotalBroughtForward(double value) { m_broughtForward = value; }
    double GetTotalCarriedForward() const { return m_carriedForward; }
    void SetTotalCarriedForward(double value) { m_carriedForward = value; }

    /// A fraction: the rate of the whole CTAP, or from the split date on.
    double GetTaxRate() const { return m_rate; }
    /// Hosts depend on this spelling.
    double GetTaxRatePreSpllt() const { return m_preSplitRate; }
    bool HasSplitTax() const { return !m_dateToSplitTax.is_empty(); }
    const qdt_DATE_VALUE& GetDateToSplitTax() const { return m_dateToSplitTax; }
    TaxChargeableType GetTaxChargeableType() const { return m_chargeableType; }

    /// Each is rounded to the penny.
    double GetTaxBeforeRelief(LoanTotalType type) const { return CalcTax(m_LoanOutstanding, type); }
    double GetReliefWithin9Months(LoanTotalType type) const { return CalcTax(m_RepaymentWithin9Months, type); }
    double GetReliefAfter9Months(LoanTotalType type) const { return CalcTax(m_RepaymentAfter9Months, type); }
    /// Negative when the reliefs for earlier loans exceed the tax.
    double GetTaxDue(LoanTotalType type) const;
    bool HasReliefAfter9Months() const;

private:
    /// An amount for each `LoanTotalType`.
    using Parts = std::array<double, 3>;

    double GetTotal(const Parts& total, LoanTotalType type) const;
    static void SetTotal(double value, Parts& total, LoanTotalType type);
    double CalcTax(const Parts& total, LoanTotalType type) const;

    TaxChargeableType m_chargeableType = TAX_CHARGEABLE_S419;
    double m_rate = 0;
    double m_preSplitRate = 0;
    qdt_DATE_VALUE m_dateToSplitTax;
    double m_broughtForward = 0;
    double m_carriedForward = 0;
    LOAN_SPLIT_TOTALS(DOVU_DETAIL_LOAN_TOTAL_MEMBER)
};

}  // namespace Dovu::BusinessRules::Taxation
