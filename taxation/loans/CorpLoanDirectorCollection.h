#pragma once

#include <taxation/loans/CorpLoanDirector.h>
#include <taxation/loans/CorpLoanLines.h>
#include <taxation/loans/CorpLoanTotals.h>

namespace Dovu::BusinessRules::Taxation {

/// The directors of a CT600A page. Reading it gives a line for each of the company's directors, past and
/// present, by order number. Lines are brought forward by involvement number.
class DOVU_API CCorpLoanDirectorCollection : public CCorpLoanLines<CCorpLoanDirectorCollection, CCorpLoanDirector> {
public:
    using CCorpLoanLines::CCorpLoanLines;

    counted_ptr<CCorpLoanDirector> GetItemByInvolvementNo(long involvementNo) const;

    /// Lists every director, also one who carries nothing forward.
    void BringForwardReport(std::vector<CCorpLoanBFReportData>& report) const override;

    /// The amounts of the directors in office. The page's totals add the rates and the tax.
    CCorpLoanTotals GetCorpLoansTotals() const;

protected:
    void BringForwardFirstStage(counted_ptr<CCorpLoanDirectorCollection> previous, bool reset) override;
    void BringForwardSecondStage(counted_ptr<CCorpLoanDirectorCollection> previous, bool reset) override;
};

}  // namespace Dovu::BusinessRules::Taxation
