/*
 * Gives either the first amount alone or a quotient with the third amount as denominator.
 */
#include <taxation/legislation/FactorCalculation.h>

namespace Dovu::BusinessRules::Taxation {

counted_ptr<CFactorCalculation> CFactorCalculation::Create(double first, double second, double third, FactorType type) {
    return counted_ptr(new CFactorCalculation(first, second, third, type));
}

double CFactorCalculation::CalculateFactor() const {
    // Returns before any division, so the third amount has no effect here.
    if (m_type == FACTOR_FIRST) return m_first;
    return Calculate(m_type == FACTOR_SECOND_OVER_THIRD ? m_second : m_first, m_third);
}

}  // namespace Dovu::BusinessRules::Taxation
