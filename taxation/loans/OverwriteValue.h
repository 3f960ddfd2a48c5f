#pragma once

#include <taxation/platform/Amounts.h>

namespace Dovu::BusinessRules::Taxation {

/// The CT600A page is kept in whole pounds.
class CCorpLoanRoundingPolicyImpl {
public:
    static double Round(double value) { return NearestPound(value); }
};

/// An amount that the system works out and the user may overwrite. Whatever enters it is rounded.
template <class T, class RoundingPolicy>
class COverwriteValue {
public:
    COverwriteValue() = default;
    /// A calculated amount.
    COverwriteValue(T amount) : m_calculated(RoundingPolicy::Round(amount)) {}

    /// An amount that the user has typed, over a calculated 0.
    static COverwriteValue Overwritten(T amount) {
        COverwriteValue value;
        value.SetOverwriteValue(amount);
        value.SetOverwritten(true);
        return value;
    }

    /// The amount that counts.
    T GetValue() const { return m_overwritten ? m_overwrite : m_calculated; }
    T GetOverwriteValue() const { return m_overwrite; }
    T GetCalculatedValue() const { return m_calculated; }
    bool IsOverwritten() const { return m_overwritten; }

    void SetCalculatedValue(T amount) { m_calculated = RoundingPolicy::Round(amount); }
    /// It counts only once `SetOverwritten` says so.
    void SetOverwriteValue(T amount) { m_overwrite = RoundingPolicy::Round(amount); }
    void SetOverwritten(bool overwritten) { m_overwritten = overwritten; }

    /// The source's amount becomes the calculated one. An overwrite stays in force unless `reset` drops it.
    void BringForwardFrom(const COverwriteValue& source, bool reset) {
        SetCalculatedValue(source.GetValue());
        if (reset) *this = COverwriteValue(m_calculated);
    }

    /// An overwrite on either side makes the whole sum an overwrite.
    COverwriteValue operator+(const COverwriteValue& other) const {
        const T sum = GetValue() + other.GetValue();
        return m_overwritten || other.m_overwritten ? Overwritten(sum) : COverwriteValue(sum);
    }
    COverwriteValue& operator+=(const COverwriteValue& other) { return *this = *this + other; }

    /// Also compares the amount that does not count.
    bool operator==(const COverwriteValue&) const = default;

private:
    T m_overwrite{};
    T m_calculated{};
    bool m_overwritten = false;
};

using LoanAmount = COverwriteValue<double, CCorpLoanRoundingPolicyImpl>;

}  // namespace Dovu::BusinessRules::Taxation
