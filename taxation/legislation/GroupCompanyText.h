#pragma once

#include <taxation/core/BusinessObjectBase.h>
#include <taxation/platform/Date.h>

#include <string>

namespace Dovu::BusinessRules::Taxation {

/// The wording of a period's report on related companies: "associated companies" while those rules are
/// in force, and "51% group companies" in the years between.
class DOVU_API CGroupCompanyText final : public CStatelessObject {
public:
    static counted_ptr<CGroupCompanyText> Create(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end);

    // Templates for the host's report formatter, which reads %a, %d and %%.
    std::string GetBasicReportTitle() const;
    std::string GetBasicReportFY1Info() const;
    std::string GetBasicReportMemo() const;
    std::string GetBringForwardReportGroupCompaniesHeader() const;

    // Plain labels.
    std::string GetGroupCompaniesText() const;
    std::string GetEnhancedMemo() const;
    std::string GetQIPNumberOfGroupCompaniesFYInfo() const;

private:
    CGroupCompanyText(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end);

    bool m_groupWording;
};

}  // namespace Dovu::BusinessRules::Taxation
