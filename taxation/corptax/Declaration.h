#pragma once

#include <taxation/corptax/CTAPPage.h>
#include <taxation/platform/records/ReturnPageRecords.h>

namespace Dovu::BusinessRules::Taxation {

#define CT600_DECLARATION_FIELDS(FIELD)          \
    FIELD(long, Date, CT600_Dec_Date)            \
    FIELD(short, BlankDate, CT600_Dec_BlankDate) \
    FIELD(std::string, Name, CT600_Dec_Name)     \
    FIELD(std::string, Status, CT600_Dec_Status)

/// The declaration that ends the return of one CTAP: who signs it, in what capacity, and on which day.
class DOVU_API CDeclaration final : public CCTAPPage<CDeclaration, CCorporations_CT600_DecDAO> {
public:
    /// Part of the stored key, so each number is a declaration of its own. `Clear` keeps it.
    long GetSequenceNo() const { return m_sequenceNo; }
    void SetSequenceNo(long sequenceNo) { m_sequenceNo = sequenceNo; }

    /// Takes the sequence number too.
    void Copy(const counted_ptr<CDeclaration>& other) {
        CCTAPPage::Copy(other);
        if (other) m_sequenceNo = other->m_sequenceNo;
    }

private:
    using CCTAPPage::CCTAPPage;

    void Address(CCorporations_CT600_DecDAO& record) const override {
        CCTAPPage::Address(record);
        record.SetSequence(m_sequenceNo);
    }

    long m_sequenceNo = 0;
    DOVU_FIELDS(Fields, CT600_DECLARATION_FIELDS)
};

}  // namespace Dovu::BusinessRules::Taxation
