#include <taxation/platform/records/AssetRecords.h>

namespace Dovu::DataAccess::TaxationData {

DOVU_DEFINE_RECORD(CFixedAssetBaseDAO)
DOVU_DEFINE_RECORD(CFixedAsset_assetDAO)
DOVU_DEFINE_RECORD(CAssetPeriod_DefaultDAO)
DOVU_DEFINE_RECORD(CCorporations_ClaimsForCapitalAllowancesDAO)

}  // namespace Dovu::DataAccess::TaxationData
