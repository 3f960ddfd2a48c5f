/*
 * Makes, clears, loads and stores one fixed asset. What decides how a save goes is the stored key,
 * the group and number under which the asset was last read or written: loading sets it, and a save
 * compares it with the present ones to choose between updating a record and inserting one. Both
 * ways of saving run inside the base class's save, so a failure in either makes the whole save
 * fail. After a write, the client's register is handed the record, to learn it on commit.
 */
#include <taxation/assets/Asset.h>
#include <taxation/assets/AssetCollection.h>
#include <taxation/platform/Postings.h>
#include <taxation/platform/Transaction.h>

#include <utility>

namespace Dovu::BusinessRules::Taxation {

counted_ptr<CAsset> CAsset::Create(int companyType, const KOMA_INT_REF& client) {
    return counted_ptr(new CAsset(companyType, client));
}

// The stored key stays empty here, so the first save of such an asset inserts a record.
counted_ptr<CAsset> CAsset::Create(
    int companyType, const KOMA_INT_REF& client, long assetNo, long group, const qdt_DATE_VALUE& depreciationStart,
    long policyIndex, const qdt_DATE_VALUE& depreciationEnd, const qdt_DATE_VALUE& purchaseDate, double price,
    double insuranceValue, const qdt_DATE_VALUE& disposalDate, double disposalValue, const std::string& lhp,
    const DOVU_ACCOUNT& depreciationAccount, const std::string& desc1, const std::string& desc2,
    const std::string& supplier, const std::string& purchaser, const std::string& insuranceCompany,
    const DOVU_ACCOUNT& disposalAccount, double netBookValue, const qdt_DATE_VALUE& transferToPoolDate,
    double residualValue, const qdt_DATE_VALUE& wdaStartDate, double initialWDV, char pooledFlag, char doNotApplyAIA,
    char poolType, char caExcludeFlag, char noFYAFlag, char fya100Flag, char environFriendFlag, bool includeInIBA,
    counted_ptr<CDisposalOfAssetsCollection> disposals, counted_ptr<CAssetAdditionsCollection> additions,
    int additionalFlags, long fuelType, double co2Emissions, double purchaseExchangeRate,
    double purchasePriceWithoutRate, double disposalExchangeRate, double disposalPriceWithoutRate, long multipleTradeID,
    int freeportLocation) {
    const auto asset = Create(companyType, client);
    asset->m_AssetNo = assetNo;
    asset->m_Group = group;
    asset->m_Date_start = depreciationStart;
    asset->m_Policy_index = policyIndex;
    asset->m_Date_end = depreciationEnd;
    asset->m_Purchase_date = purchaseDate;
    asset->m_Price = price;
    asset->m_Ins_value = insuranceValue;
    asset->m_Disposal_date = disposalDate;
    asset->m_Disposal_value = disposalValue;
    asset->m_Lhp = lhp;
    asset->m_Pl_ac = depreciationAccount;
    asset->m_Desc1 = desc1;
    asset->m_Desc2 = desc2;
    asset->m_Supplier = supplier;
    asset->m_Purchaser = purchaser;
    asset->m_Insurance_co = insuranceCompany;
    asset->m_Loss_on_disp = disposalAccount;
    asset->m_Net_book_value = netBookValue;
    asset->m_Trans_to_pool_date = transferToPoolDate;
    asset->m_Residual_value = residualValue;
    asset->m_Wda_sdate = wdaStartDate;
    asset->m_Initial_wdv = initialWDV;
    // All seven flags are plain characters, so the compiler accepts two that are swapped.
    // `doNotApplyAIA` comes second in the parameters but last among the fields.
    asset->m_Pooled_flag = pooledFlag;
    asset->m_Do_Not_Apply_AIA = doNotApplyAIA;
    asset->m_Pool_type = poolType;
    asset->m_CAexclude_flag = caExcludeFlag;
    asset->m_NoFYAFlag = noFYAFlag;
    asset->m_FYA100Flag = fya100Flag;
    asset->m_EnvironFriendFlag = environFriendFlag;
    asset->m_includeInIBA = includeInIBA;
    asset->m_disposals = std::move(disposals);
    asset->m_additions = std::move(additions);
    asset->m_AdditionalFlags = additionalFlags;
    asset->m_FuelType = fuelType;
    asset->m_CO2EmissionValue = co2Emissions;
    asset->m_Purchase_ExchangeRate = purchaseExchangeRate;
    asset->m_Purchase_Price_Without_Rate = purchasePriceWithoutRate;
    asset->m_Disposal_ExchangeRate = disposalExchangeRate;
    asset->m_Disposal_Price_Without_Rate = disposalPriceWithoutRate;
    asset->m_multipleTradeID = multipleTradeID;
    asset->m_freeportLocation = freeportLocation;
    return asset;
}

// The stored key is kept: an asset filled again with the same group and number still updates its
// old record.
void CAsset::Clear() {
    // Without these, the next update reads the two columns from the record first, and so keeps
    // what is stored there.
    m_hostColumns.reset();
    ClearFields();
    ClearAccounts();
    // The field tables do not list these three members, so the two calls above do not reach them.
    m_includeInIBA = false;
    m_multipleTradeID = 0;
    m_freeportLocation = 0;
    if (m_disposals) m_disposals->Clear();
    if (m_additions) m_additions->Clear();
}

void CAsset::Load(const CFixedAsset_assetDAO& record) {
    LoadFields(record);
    LoadAccounts(record);
    m_multipleTradeID = record.GetMultipleTradeID();
    m_freeportLocation = record.GetFreeportLocationID();
    *m_storedAs = KeyOf(*this);
    // A second copy, which `SetMultipleTradeID` does not change. An update writes this one, so a
    // trade set on the asset does not reach the record that way.
    m_hostColumns = HostColumns{record.GetMultipleTradeID(), record.GetFreeportLocationID()};
    RememberRead(record);
}

bool CAsset::Persist() {
    return PersistIn(std::nullopt);
}

bool CAsset::PersistIn(std::optional<std::string> chart) {
    // Nothing here touches the asset after the save: what the register learns on commit may drop its last share.
    return Save([&] {
        RefuseIfOfAnotherPractice();
        const RecordImages::Scope noted(StoredImages());  // Hosts and the register call this directly.
        // Looked up only where the caller gave no chart. If there is still none, the next line
        // gives false without calling `Write`.
        if (!chart) chart = ChartIdOf(m_client.InternalId());
        return chart && Write(*chart);
    });
}

// A new asset never replaces a stored one: two that were numbered from the same register, by two
// imports or two processes, would otherwise leave one of them lost while both saves succeed.
bool CAsset::Write(const std::string& chart) {
    CFixedAsset_assetDAO record;
    record.SetBus_recno(m_client.InternalId());
    record.SetChartName(chart);
    record.SetGroup(m_Group);
    record.SetAsset_recno(m_AssetNo);
    // A copy, because an insert overwrites the shared key below, while the register must still be
    // told the earlier one.
    const std::optional<AssetKey> storedAs = *m_storedAs;
    // An empty key equals no key, so an asset that was never stored goes to the insert. So does
    // one stored as 2/5 and since moved to group 3, as 3/5 differs from 2/5.
    if (storedAs == KeyOf(*this)) {
        // The trade and the freeport location keep their stored values; where another writer has removed the record,
        // so that it comes back whole, those that were read.
        if (m_hostColumns) {
            record.SetMultipleTradeID(m_hostColumns->multipleTradeID);
            record.SetFreeportLocationID(m_hostColumns->freeportLocation);
        } else if (!record.Read()) {
            record.SetMultipleTradeID(m_multipleTradeID);
            record.SetFreeportLocationID(m_freeportLocation);
        }
        // Comes after the read above, so that the asset's own values replace those just read.
        StoreFields(record);
        StoreAccounts(record);
        if (!record.UpdateLine([this] { return Name(); })) return false;
        if (!record.KnowsStoredRecord()) return true;  // Nothing had changed, so nothing was written.
    } else {
        // Numbers start at 1, so 0 is refused. The throw comes before anything is inserted.
        if (m_AssetNo < 1) throw StorageError(Name() + " has no number, so it is not stored");
        StoreFields(record);
        StoreAccounts(record);
        if (!record.Insert(Name())) return false;
        // Holds the shared key and not the asset, so the undo works even if the asset is gone by
        // then. With the earlier key back, the next save chooses as this one did.
        IfUndone([storedAs = m_storedAs, before = *m_storedAs] { *storedAs = before; });
        *m_storedAs = KeyOf(*this);
    }
    // Must come before the next line, which moves the record away.
    m_hostColumns = HostColumns{record.GetMultipleTradeID(), record.GetFreeportLocationID()};
    CAssetCollection::LearnOnCommit(m_client, storedAs, std::move(record), this);
    return true;
}

// Gives the group before the number, as in "asset 2/15 of client" and then the client's text.
std::string CAsset::Name() const {
    return "asset " + std::to_string(m_Group) + '/' + std::to_string(m_AssetNo) + " of client " + ClientText(m_client);
}

}  // namespace Dovu::BusinessRules::Taxation
