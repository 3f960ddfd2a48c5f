#pragma once

#include <taxation/core/detail/BrokerAlias.h>
#include <taxation/corptax/CTAPPage.h>
#include <taxation/corptax/CorpTaxAccountPeriods.h>
#include <taxation/loans/CorpLoanDBAccessBase.h>

namespace Dovu::BusinessRules::Taxation {

/// The CTAP that a page or a line belongs to; an empty handle when its period has no such CTAP.
inline counted_ptr<CCorpTaxAccountPeriod> FindCTAP(const CCTAPDataKey& key) {
    return Broker::GetCorpTaxAccountPeriodCollection(key.GetClient(), key.GetPeriodRecNo())->GetCTAP(key.GetCTAPNo());
}

/// An empty record with the key of a page or a line.
template <class Record>
Record RecordFor(const CCTAPAndSequenceNumberKey& key) {
    Record record;
    AddressCTAP(record, key);
    record.SetSequence(key.GetSequenceNumber());
    return record;
}

/// Calls `visit` with each `Record` of a CTAP, in order of sequence.
template <class Record>
void ForEachRecord(const CCTAPDataKey& key, const auto& visit) {
    CCorporationsDAQuery query;
    AddressCTAP(query, key);
    query.SetRecordType(Record::kRecordType);
    query.ExecuteQuery();
    for (const Record* record : query.ResultsOf<Record>()) visit(*record);
}

/// A new loan object with this key, stored through this strategy.
template <class Object>
counted_ptr<Object> CreateWith(const counted_ptr<CCorpLoanDBAccessBase>& strategy, const auto&... key) {
    const counted_ptr object(new Object(key...));
    object->SetImpl(strategy);
    return object;
}

}  // namespace Dovu::BusinessRules::Taxation
