/*
 * Keeps a partnership's foreign interest and dividends for one client and period, as numbered
 * entries of a single record type. The collection only renames the protected methods of
 * CNumberedList, which hold the rules on numbering, saving and removal. New entries wait in the
 * list until it is persisted, while a removal deletes the stored record at once.
 */
#pragma once

#include <taxation/partnership/NumberedList.h>
#include <taxation/platform/records/ForeignRecords.h>

namespace Dovu::BusinessRules::Taxation {

// The amount that does not qualify for UK tax credit has two separate members, one of text and
// one, ending in Money, that is a number.
#define FOREIGN_SAVINGS_FIELDS(FIELD)                                                      \
    FIELD(std::string, Country, For_NoTaxCounty)                                           \
    FIELD(std::string, Unremittable, For_NoTaxUnRet)                                       \
    FIELD(std::string, AmountNotQualForUKTaxCredit, For_NoNotQualForUKTaxCredit)           \
    FIELD(double, AmountBeforeTax, For_NoTaxBefore)                                        \
    FIELD(double, ForeignTaxPaid, For_NoTaxForeignPaid)                                    \
    FIELD(double, AmountNotQualForUKTaxCreditMoney, For_NoNotQualForUKTaxCreditMoneyValue) \
    FIELD(long, InterestOrDividend, For_NoInterestOrDividends)

/// One source of foreign interest or dividends that were received without UK tax deducted.
class DOVU_API CForeignSavingsNoTaxDeducted final
    : public CNumberedPage<CForeignSavingsNoTaxDeducted, CPartnerships_For_SavNoTaxDedDAO> {
public:
    DOVU_FIELDS(Fields, FOREIGN_SAVINGS_FIELDS)
    using CNumberedPage::CNumberedPage;
};

/// A partnership's foreign savings income.
class DOVU_API CForeignSavingsNoTaxDeductedCollection final
    : public CNumberedList<CForeignSavingsNoTaxDeductedCollection, CForeignSavingsNoTaxDeducted,
                           CPartnerships_For_SavNoTaxDedDAO> {
public:
    using Saving = counted_ptr<CForeignSavingsNoTaxDeducted>;

    /// The number of entries; hosts depend on this name.
    long GetNumberOfProperties() const { return Count(); }
    // Goes by position, which changes when an earlier entry is removed. Use the sequence number to
    // find the same entry again.
    Saving GetForeignSavingNoTaxDeducted(long index) const { return At(index); }
    Saving GetForeignSavingNoTaxDeductedBySequence(long sequenceNo) const { return Find(sequenceNo); }
    void AddForeignSavingNoTaxDeducted(Saving saving) { Add(std::move(saving)); }
    bool RemoveForeignSavingNoTaxDeducted(long sequenceNo) { return Remove(sequenceNo); }

private:
    using CNumberedList::CNumberedList;
};

}  // namespace Dovu::BusinessRules::Taxation
