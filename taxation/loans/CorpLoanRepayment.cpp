/*
 * Assignment passes through the rounding setters, while addition works on the fields: 0.40 and
 * 0.40 add up to 0.80, not 0.
 */
#include <taxation/loans/CorpLoanRepayment.h>

#include <algorithm>

namespace Dovu::BusinessRules::Taxation {

CCorpLoanRepayment& CCorpLoanRepayment::operator=(const CCorpLoanRepayment& other) {
    if (this == &other) return *this;
    SetDate(other.m_date);
    SetRepaid(other.m_repaid);
    SetRelease(other.m_released);
    return *this;
}

CCorpLoanRepayment& CCorpLoanRepayment::operator+=(const CCorpLoanRepayment& other) {
    m_repaid += other.m_repaid;
    m_released += other.m_released;
    // A date of 0 loses to a real one.
    m_date = std::max(m_date, other.m_date);
    return *this;
}

}  // namespace Dovu::BusinessRules::Taxation
