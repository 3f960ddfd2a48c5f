#include <taxation/platform/records/AssetRecords.h>

namespace Dovu::DataAccess::TaxationData {

DOVU_DEFINE_RECORD(CFixedAssetBaseDAO)
DOVU_DEFINE_RECORD(CFixedAsset_assetDAO)
DOVU_DEFINE_RECORD(CAssetPeriod_DefaultDAO)
DOVU_DEFINE_RECORD(CCorporations_ClaimsForCapitalAllowancesDAO)

// The record of an asset for a period belongs to the asset of its chart, group and number of the period's client,
// and is none of a new asset that took the number of a removed one.
CDOVUBaseDAO::LineHead CAssetPeriod_DefaultDAO::HeadOfLine() const {
    return {&kCFixedAsset_assetDAOClass,
            {{"ChartName", "Chart_id"}, {"Group", "Group_no"}, {"Asset_recno", "Asset_no"}},
            {"Bus_recno", "Period_recno"}};
}

}  // namespace Dovu::DataAccess::TaxationData
