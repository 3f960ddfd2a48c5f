#pragma once

#include <taxation/platform/Record.h>

namespace Dovu::DataAccess::TaxationData {

#define CORPORATIONS_KEY(COLUMN) \
    COLUMN(long, BusinessNumber) \
    COLUMN(long, AccountPeriod)  \
    COLUMN(long, CTAPNumber)     \
    COLUMN(short, RecordType)    \
    COLUMN(long, Sequence)

/// The family of a company's return records. The CTAP number is in its stored form
/// (`CCTAPEnumerationSupport`); the sequence numbers a line or a trade.
class DOVU_API CCorporationsBaseDAO : public CDOVUBaseDAO {
    DOVU_KEY(CCorporationsBaseDAO, CORPORATIONS_KEY)
    DOVU_TYPE_COLUMN(RecordType)
};
DOVU_QUERY(CCorporationsDAQuery, CCorporationsBaseDAO, CORPORATIONS_KEY);

}  // namespace Dovu::DataAccess::TaxationData
