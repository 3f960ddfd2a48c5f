#pragma once

#include <taxation/platform/Export.h>

#include <string>

namespace Dovu::BusinessRules::Taxation {

/// One line of the report of what will be brought forward: a borrower and the amount carried forward.
class DOVU_API CCorpLoanBFReportData {
public:
    CCorpLoanBFReportData(const std::string& name, double amount) : m_amount(amount), m_name(name) {}

    const std::string& GetName() const { return m_name; }
    double GetAmount() const { return m_amount; }

private:
    double m_amount;
    std::string m_name;
};

}  // namespace Dovu::BusinessRules::Taxation
