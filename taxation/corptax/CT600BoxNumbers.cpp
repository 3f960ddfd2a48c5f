/*
 * Translates a figure of the tax reconciliation into its box number and label on the CT600, as
 * they stand on a given date. Populate turns a constant table into one CCT600BoxNumber per row,
 * and each of these holds an old and a new pair of number and label. A lookup first finds the
 * object by type and then lets it choose the pair by date. Populate has to run before the first
 * lookup, because without rows each lookup gives an empty string.
 */
#include <taxation/corptax/CT600BoxNumbers.h>
#include <taxation/legislation/LegislationDates.h>

namespace Dovu::BusinessRules::Taxation {

// The parameters come as both numbers and then both descriptions, and are regrouped here into one
// Box for each version of the form. All four are strings, so the compiler won't notice if two are
// swapped.
counted_ptr<CCT600BoxNumber> CCT600BoxNumber::Create(CT600BoxType type, const std::string& oldBox,
                                                     const std::string& newBox, const std::string& oldDescription,
                                                     const std::string& newDescription) {
    return counted_ptr(new CCT600BoxNumber(type, {oldBox, oldDescription}, {newBox, newDescription}));
}

// The start date itself already belongs to the new form. Tax payable, for example, is box 86 on 31
// March 2015 and box 525 on 1 April 2015. The reference points into this object and is valid only
// as long as the object lives.
const CCT600BoxNumber::Box& CCT600BoxNumber::On(const qdt_DATE_VALUE& date) const {
    return date < CBusinessTaxLegislationDates::GetDate(CT600_V3_STARTDATE) ? m_old : m_new;
}

// Plain character pointers let the table be a compile-time constant. They must not be null, since
// NewBox makes a std::string of each; a missing number or label is written as "".
struct CCT600BoxNumbers::Row {
    CT600BoxType type;
    const char* oldBox;
    const char* newBox;
    const char* oldDescription;
    const char* newDescription;
};

counted_ptr<CCT600BoxNumbers> CCT600BoxNumbers::Create() {
    return counted_ptr(new CCT600BoxNumbers);
}

bool CCT600BoxNumbers::Populate() {
    static constexpr Row kRows[] = {
        {kBoxTaxPayable, "86", "525", "Tax payable",
         "Self-assessment of tax payable before restitution tax and coronavirus support scheme overpayments"},
        {kBoxRAndDCredit, "", "530", "", "Research and Development tax credit"},
        {kBoxNotUsed, "", "535", "", "(not currently used)"},
        {kBoxCreativeCredit, "", "540", "", "Creatives tax credit"},
        {kBoxRAndDAndCreativeCredit, "87", "545", "Research & Development, vaccines and film tax credit",
         "Total of Research and Development tax credit and creative tax credit"},
        {kBoxLandRemediationCredit, "88", "550", "Land remediation or life assurance tax credit",
         "Land remediation tax credit"},
        {kBoxLifeAssuranceCredit, "", "555", "", "Life assurance Company tax credit"},
        {kBoxLandRemediationAndLifeAssuranceCredit, "", "560", "",
         "Total land remediation or life assurance company tax credit"},
        {kBoxFirstYearCredit, "170", "565", "Capital allowances first year tax credit",
         "Capital allowances first-year tax credit"},
        {kBoxRAndDOrCreativeCreditPayable, "89", "570", "R & D, vaccine or film tax credit payable",
         "Surplus Research and Development tax credits or creative tax credit payable"},
        {kBoxLandRemediationCreditPayable, "90", "575", "Land remediation tax credit payable",
         "Land remediation or life assurance company tax credit payable"},
        {kBoxFirstYearCreditPayable, "", "580", "", "Capital allowances first-year tax credit payable"},
        {kBoxRingFenceTax, "161", "585", "Ring fence corporation tax included", "Ring fence Corporation Tax included"},
        {kBoxNorthernIrelandTax, "", "586", "", "NI Corporation Tax included"},
        {kBoxRingFenceSupplementaryCharge, "166", "590", "Tax under S501A ICTA 1988 included",
         "Ring fence supplementary charge included"},
        {kBoxTaxAlreadyPaid, "91", "595", "Tax already paid and not repaid",
         "Tax already paid (and not already repaid)"},
        {kBoxTaxOutstanding, "92", "600", "Tax outstanding", "Tax outstanding"},
        {kBoxTaxOverpaid, "93", "605", "Tax overpaid", "Tax overpaid including surplus or repayable tax credits"},
        {kBoxGroupRefundsSurrendered, "94", "610", "Tax refunds surrendered to the company under S102 FA 1999",
         "Group tax refunds surrendered to the company"},
        {kBoxRAndDCreditsSurrendered, "", "615", "", "Research and Development tax credits surrendered to the company"},
        {kBoxRAndDEnhancedExpenditure, "", "660", "", "R&D enhanced expenditure"},
        {kBoxCreativeEnhancedExpenditure, "", "665", "", "Creative enhanced expenditure"},
        {kBoxRAndDAndCreativeEnhancedExpenditure, "101", "670", "", ""},
        {kBoxSubcontractedRAndD, "102", "675", "Subcontracted research expenditure",
         "R&D enhanced expenditure of an SME on work sub contracted to it by a large company"},
        {kBoxVaccineResearch, "103", "680", "Vaccine research deduction", "Vaccine research expenditure"},
        {kBoxLandRemediationExpenditure, "104", "685", "Land remediation enhanced expenditure",
         "Land remediation enhanced expenditure"},
    };
    // Clearing first makes it harmless to populate twice: the rows are replaced and not appended
    // again.
    m_boxes.clear();
    for (const Row& row : kRows) m_boxes.push_back(NewBox(row));
    return true;
}

// Two cases give an empty string: a type that isn't found, and a type whose row has no number for
// that form. The R&D credit, for example, is empty before the new form and 530 from then on.
std::string CCT600BoxNumbers::GetBoxNumber(CT600BoxType type, const qdt_DATE_VALUE& date) const {
    const auto box = Find(type);
    return box ? box->GetBoxNumber(date) : "";
}

// A box may have a number and still no label, as box 670 does, so an empty description doesn't
// show that the box is missing.
std::string CCT600BoxNumbers::GetBoxDescription(CT600BoxType type, const qdt_DATE_VALUE& date) const {
    const auto box = Find(type);
    return box ? box->GetBoxDescription(date) : "";
}

counted_ptr<CCT600BoxNumber> CCT600BoxNumbers::NewBox(const Row& row) {
    return CCT600BoxNumber::Create(row.type, row.oldBox, row.newBox, row.oldDescription, row.newDescription);
}

// The search goes by type and not by position, so the rows needn't follow the order of the enum.
// Each type has one row in the table, and a new type needs a row of its own before a lookup can
// find it. Both callers test the result for null.
counted_ptr<CCT600BoxNumber> CCT600BoxNumbers::Find(CT600BoxType type) const {
    return FindHandle(m_boxes, type, &CCT600BoxNumber::GetCT600BoxType);
}

}  // namespace Dovu::BusinessRules::Taxation
