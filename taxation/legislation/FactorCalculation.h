#pragma once

#include <taxation/core/BusinessObjectBase.h>

#include <cstdint>

namespace Dovu::BusinessRules::Taxation {

/// Any other number counts as `FACTOR_FIRST_OVER_THIRD`.
enum FactorType : std::int32_t {
    FACTOR_FIRST_OVER_THIRD = 0,
    FACTOR_FIRST = 1,
    FACTOR_SECOND_OVER_THIRD = 2,
};

/// Forms a factor from three amounts.
class DOVU_API CFactorCalculation final : public CStatelessObject {
public:
    static counted_ptr<CFactorCalculation> Create(double first, double second, double third, FactorType type);

    FactorType GetFactorType() const { return m_type; }
    double CalculateFactor() const;

    /// The plain quotient: infinite, or not a number, for a denominator of 0.
    double Calculate(double numerator, double denominator) const { return numerator / denominator; }

private:
    CFactorCalculation(double first, double second, double third, FactorType type)
        : m_first(first), m_second(second), m_third(third), m_type(type) {}

    double m_first;
    double m_second;
    double m_third;
    FactorType m_type;
};

}  // namespace Dovu::BusinessRules::Taxation
