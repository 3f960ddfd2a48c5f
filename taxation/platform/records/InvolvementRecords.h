#pragma once

#include <taxation/platform/Record.h>

namespace Dovu::DataAccess::TaxationData {

#define INVOLVEMENTS_KEY(COLUMN)   \
    COLUMN(KOMA_INT_REF, Business) \
    COLUMN(unsigned short, Type)   \
    COLUMN(long, Involvement_no)

#define INVOLVEMENTS_COLUMNS(COLUMN) \
    COLUMN(KOMA_INT_REF, Involved)   \
    COLUMN(DayNumber, Date_started)  \
    COLUMN(KOMA_AUDIT, Created)      \
    COLUMN(DayNumber, END_DATE)      \
    COLUMN(long, AC_ORDER)

/// A person's part in a business, such as `kDirectorOrPartner`. Numbers start at 1, so that a walk
/// from number 0 meets them all. The end date is 0 while the person is still involved.
class DOVU_API CInvolvements_DefaultDAO final : public CDOVUBaseDAO {
    DOVU_KEY(CInvolvements_DefaultDAO, INVOLVEMENTS_KEY)
    DOVU_COLUMNS(CDOVUBaseDAO, INVOLVEMENTS_COLUMNS)
    DOVU_TABLE()
};
DOVU_QUERY(CInvolvementsDAQuery, CInvolvements_DefaultDAO, INVOLVEMENTS_KEY);

}  // namespace Dovu::DataAccess::TaxationData
