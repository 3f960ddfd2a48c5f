/*
 * Chooses between two wordings for related companies. The constructor asks the business tax
 * legislation once whether the associated companies rules are active in the period and keeps the
 * opposite answer in m_groupWording. The getters pick their text by that flag, so one object keeps
 * to one wording.
 */
#include <taxation/core/detail/BrokerAlias.h>
#include <taxation/legislation/BusinessTaxLegislation.h>
#include <taxation/legislation/GroupCompanyText.h>

namespace Dovu::BusinessRules::Taxation {

CGroupCompanyText::CGroupCompanyText(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end)
    : m_groupWording(
          !Broker::GetBusinessTaxLegislation()->IsAssociatedCompaniesLegistlationActiveInPeriod(start, end)) {}

counted_ptr<CGroupCompanyText> CGroupCompanyText::Create(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) {
    return counted_ptr(new CGroupCompanyText(start, end));
}

std::string CGroupCompanyText::GetBasicReportTitle() const {
    return m_groupWording ? "%a51%% GROUP COMPANIES\n" : "%aASSOCIATED COMPANIES\n";
}

std::string CGroupCompanyText::GetBasicReportFY1Info() const {
    // Both wordings take two whole numbers in the same order, first the year and then the count,
    // so that the caller need not know which was chosen.
    return m_groupWording ? "Number of 51%% group companies in FY%d:  %d"
                          : "Number of associated companies in FY%d:  %d";
}

std::string CGroupCompanyText::GetBasicReportMemo() const {
    return m_groupWording ? "%aMEMO: There are no 51%% group companies\n\n"
                          : "%aMEMO: There are no associated companies\n\n";
}

std::string CGroupCompanyText::GetBringForwardReportGroupCompaniesHeader() const {
    return m_groupWording ? "\n%a51%% group companies\n" : "\n%aAssociated companies\n";
}

std::string CGroupCompanyText::GetGroupCompaniesText() const {
    // A single per cent sign, as this label is not a template; doubling it would show both signs.
    return m_groupWording ? "51% group companies" : "Associated companies";
}

std::string CGroupCompanyText::GetEnhancedMemo() const {
    return m_groupWording ? "MEMO: THERE ARE NO 51% GROUP COMPANIES" : "MEMO: THERE ARE NO ASSOCIATED COMPANIES";
}

std::string CGroupCompanyText::GetQIPNumberOfGroupCompaniesFYInfo() const {
    return m_groupWording ? "Number of 51% group companies in FY" : "Number of associated companies in FY";
}

}  // namespace Dovu::BusinessRules::Taxation
