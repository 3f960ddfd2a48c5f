#pragma once

#include <taxation/loans/OverwriteValue.h>

namespace Dovu::BusinessRules::Taxation {

/// How much of a loan was repaid, how much was released or written off, and on what day (0 for none).
///
/// The setters and assignment round to whole pounds; construction and addition do not.
class DOVU_API CCorpLoanRepayment {
public:
    CCorpLoanRepayment() = default;
    CCorpLoanRepayment(double repaid, double released, long date)
        : m_repaid(repaid), m_released(released), m_date(date) {}
    CCorpLoanRepayment(const CCorpLoanRepayment&) = default;
    CCorpLoanRepayment& operator=(const CCorpLoanRepayment& other);
    virtual ~CCorpLoanRepayment() = default;

    double GetRepaid() const { return m_repaid; }
    double GetReleased() const { return m_released; }
    long GetDate() const { return m_date; }
    double GetTotal() const { return m_repaid + m_released; }

    void SetRepaid(double amount) { m_repaid = CCorpLoanRoundingPolicyImpl::Round(amount); }
    void SetRelease(double amount) { m_released = CCorpLoanRoundingPolicyImpl::Round(amount); }
    void SetDate(long date) { m_date = date; }

    /// The sum has the later of the two dates.
    CCorpLoanRepayment& operator+=(const CCorpLoanRepayment& other);
    CCorpLoanRepayment operator+(const CCorpLoanRepayment& other) const { return CCorpLoanRepayment(*this) += other; }

    bool operator==(const CCorpLoanRepayment&) const = default;

private:
    double m_repaid = 0;
    double m_released = 0;
    long m_date = 0;
};

}  // namespace Dovu::BusinessRules::Taxation
