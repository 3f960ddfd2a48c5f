#pragma once

#include <taxation/core/CorpBusinessObjectBase.h>
#include <taxation/loans/CorpBOCollection.h>
#include <taxation/loans/CorpLoanBFReportData.h>
#include <taxation/loans/CorpLoanDBAccessBase.h>
#include <taxation/loans/OverwriteValue.h>

#include <algorithm>
#include <vector>

namespace Dovu::BusinessRules::Taxation {

/// What the directors and the other participants of a CT600A page have in common. `Collection` derives from this.
template <class Collection, class Line>
class CCorpLoanLines : public CCorpBusinessObjectBase,
                       public CCorpBOCollection<Collection, counted_ptr<Line>, std::vector<counted_ptr<Line>>>,
                       public LoanStorage<Collection> {
    using Items = CCorpBOCollection<Collection, counted_ptr<Line>, std::vector<counted_ptr<Line>>>;

public:
    CCorpLoanLines() = default;
    CCorpLoanLines(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap)
        : CCorpBusinessObjectBase(client, periodRecNo, ctap) {}

    /// Also resets `IsPopulated`.
    void Clear() override {
        Items::Clear();
        SetPopulated(false);
    }
    bool Populate() override { return this->PopulateImpl(Self()); }
    bool Persist() override { return this->PersistImpl(Self()); }
    /// False: only single lines are deleted.
    bool Delete() override { return this->DeleteImpl(Self()); }

    /// Gives each line what its borrower carried forward from `previous`, or 0 for a borrower who is not
    /// there. An overwrite stays in force unless `reset` drops it. An empty handle changes nothing.
    virtual void BringForward(counted_ptr<Collection> previous, bool reset) {
        BringForwardFirstStage(previous, reset);
        BringForwardSecondStage(previous, reset);
    }

    /// Appends what would be brought forward from this collection.
    virtual void BringForwardReport(std::vector<CCorpLoanBFReportData>& report) const = 0;

    bool HasData() const { return NumberOfItemsWithData() != 0; }
    unsigned NumberOfItemsWithData() const { return Count(&Line::HasData); }
    unsigned NumberOfItemsWithOutstanding() const { return Count(&Line::HasLoanOutstanding); }
    unsigned NumberOfItemsWithRepaidWithin9Months() const { return Count(&Line::HasRepaymentWithin9Months); }
    unsigned NumberOfItemsWithRepaidAfter9Months() const { return Count(&Line::HasRepaymentAfter9Months); }

protected:
    /// The borrowers that `previous` has.
    virtual void BringForwardFirstStage(counted_ptr<Collection> previous, bool reset) = 0;
    /// Those that it lacks.
    virtual void BringForwardSecondStage(counted_ptr<Collection> previous, bool reset) = 0;

    static void GiveBroughtForward(Line& line, double amount, bool reset) {
        LoanAmount broughtForward = line.GetBroughtForward();
        broughtForward.BringForwardFrom(amount, reset);
        line.SetBroughtForward(broughtForward);
    }

private:
    Collection* Self() { return static_cast<Collection*>(this); }
    unsigned Count(const auto& test) const { return static_cast<unsigned>(std::ranges::count_if(*this, test)); }
};

}  // namespace Dovu::BusinessRules::Taxation
