#pragma once

#include <taxation/platform/Record.h>

namespace Dovu::DataAccess::TaxationData {

#define PARTNERSHIPS_KEY(COLUMN) \
    COLUMN(long, BusinessNumber) \
    COLUMN(long, Period)         \
    COLUMN(short, RecordType)    \
    COLUMN(char, PrimaryType)    \
    COLUMN(long, PrimaryPartner) \
    COLUMN(char, SecondaryType)  \
    COLUMN(long, SecondaryPartner)

/// The family of a partnership's return records. The period is a period's record number, or for a few
/// records a tax year. In a numbered list the primary partner is the number of the entry.
class DOVU_API CPartnershipsBaseDAO : public CDOVUBaseDAO {
    DOVU_KEY(CPartnershipsBaseDAO, PARTNERSHIPS_KEY)
    DOVU_TYPE_COLUMN(RecordType)
};
DOVU_QUERY(CPartnershipsDAQuery, CPartnershipsBaseDAO, PARTNERSHIPS_KEY);

}  // namespace Dovu::DataAccess::TaxationData
