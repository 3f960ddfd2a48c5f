#pragma once

#include <taxation/core/DataKeys.h>
#include <taxation/core/StoredPage.h>
#include <taxation/platform/records/Corporations.h>

namespace Dovu::BusinessRules::Taxation {

/// Points a corporation-tax record, or a query for such records, at a CTAP.
void AddressCTAP(auto& recordOrQuery, const CCTAPDataKey& ctap) {
    recordOrQuery.SetBusinessNumber(ctap.GetClient().InternalId());
    recordOrQuery.SetAccountPeriod(ctap.GetPeriodRecNo());
    recordOrQuery.SetCTAPNumber(CCTAPEnumerationSupport::CTAPEnumToQarn1350Value(ctap.GetCTAPNo()));
}

/// A page of the company return that is one stored record of one CTAP.
template <class Page, class Record>
class CCTAPPage : public CStoredPage<Page, Record>, protected CCTAPDataKey {
public:
    static counted_ptr<Page> Create(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap) {
        return counted_ptr(new Page(client, periodRecNo, ctap));
    }

    using CStoredPage<Page, Record>::Clone;
    using CStoredPage<Page, Record>::Copy;

    /// The setters move the page itself; the broker still keeps it under its first key.
    using CCTAPDataKey::GetClient;
    using CCTAPDataKey::GetCTAPNo;
    using CCTAPDataKey::GetPeriodRecNo;
    using CCTAPDataKey::SetClient;
    using CCTAPDataKey::SetCTAPNo;
    using CCTAPDataKey::SetPeriodRecNo;

protected:
    CCTAPPage(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap) : CCTAPDataKey(client, periodRecNo, ctap) {}

    void Address(Record& record) const override { AddressCTAP(record, *this); }
};

/// A page that a CTAP has for each trade. Trade 0 is the company's only trade, or the company as a whole.
template <class Page, class Record>
class CTradePage : public CCTAPPage<Page, Record> {
public:
    static counted_ptr<Page> Create(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap, long multipleTradeID) {
        const counted_ptr<Page> page = CCTAPPage<Page, Record>::Create(client, periodRecNo, ctap);
        page->SetMultipleTradeID(multipleTradeID);
        return page;
    }

    long GetMultipleTradeID() const { return m_multipleTradeID; }
    void SetMultipleTradeID(long multipleTradeID) { m_multipleTradeID = multipleTradeID; }

protected:
    using CCTAPPage<Page, Record>::CCTAPPage;

    void Address(Record& record) const override {
        CCTAPPage<Page, Record>::Address(record);
        record.SetSequence(m_multipleTradeID);
    }

private:
    long m_multipleTradeID = 0;
};

}  // namespace Dovu::BusinessRules::Taxation
