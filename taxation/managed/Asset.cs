using System;
using static Dovu.BusinessRules.Taxation.ManagedWrapper.MarshalType;
using static Dovu.BusinessRules.Taxation.ManagedWrapper.NativeMethods;

namespace Dovu.BusinessRules.Taxation.ManagedWrapper
{
    /// <summary>One fixed asset of a client.</summary>
    /// <remarks>
    /// A date is a boxed <see cref="DateTime"/>. No date reads as <see cref="DateTime.MinValue"/>, and any date
    /// before 1900 is stored as none. A null text is stored as the empty one. An account is "4000" or "4000/3".
    /// </remarks>
    public class CAsset : CBusinessObjectBaseWrapperT<CAsset>
    {
        /// <summary>A further handle to the same native object.</summary>
        public CAsset(CAsset other) : base(other) { }

        internal CAsset(Share share) : base(share) { }

        public int GetCompanyType() => Checked(dovu_Asset_GetCompanyType(Self));
        public KOMA_INT_REF GetClient() => Read<KOMA_INT_REF>(dovu_Asset_GetClient);

        public int GetGroup() => Checked(dovu_Asset_GetGroup(Self));
        public void SetGroup(int group) => Checked(dovu_Asset_SetGroup(Self, group));
        public int GetAssetNo() => Checked(dovu_Asset_GetAssetNo(Self));
        public void SetAssetNumber(int assetNumber) => Checked(dovu_Asset_SetAssetNo(Self, assetNumber));
        public string GetDescription() => CheckedText(dovu_Asset_GetDesc1(Self));
        public void SetDescription(string val) => Checked(dovu_Asset_SetDesc1(Self, marshal_to_std_string(val)));

        // The purchase

        public ValueType GetDateOfPurchase() => marshal_from_DATE(Checked(dovu_Asset_GetPurchase_date(Self)));
        public void SetDateOfPurchase(ValueType date) =>
            Checked(dovu_Asset_SetPurchase_date(Self, marshal_to_DATE(date)));
        public double GetPrice() => Checked(dovu_Asset_GetPrice(Self));
        public void SetPrice(double price) => Checked(dovu_Asset_SetPrice(Self, price));
        public string GetSupplier() => CheckedText(dovu_Asset_GetSupplier(Self));
        public void SetSupplier(string val) => Checked(dovu_Asset_SetSupplier(Self, marshal_to_std_string(val)));
        public void SetPurchaseExchangeRate(double rate) => Checked(dovu_Asset_SetPurchase_ExchangeRate(Self, rate));

        // Depreciation in the accounts

        public double GetInitialNBV() => Checked(dovu_Asset_GetNet_book_value(Self));
        public void SetInitialNBV(double val) => Checked(dovu_Asset_SetNet_book_value(Self, val));
        public double GetResidualValue() => Checked(dovu_Asset_GetResidual_value(Self));
        public void SetResidualValue(double val) => Checked(dovu_Asset_SetResidual_value(Self, val));
        public int GetDepreciationPolicy() => Checked(dovu_Asset_GetPolicy_index(Self));
        public void SetDepreciationPolicy(int policy) => Checked(dovu_Asset_SetPolicy_index(Self, policy));
        public ValueType GetDepreciationStart() => marshal_from_DATE(Checked(dovu_Asset_GetDate_start(Self)));
        public void SetDepreciationStart(ValueType date) =>
            Checked(dovu_Asset_SetDate_start(Self, marshal_to_DATE(date)));
        public ValueType GetDepreciationEndDate() => marshal_from_DATE(Checked(dovu_Asset_GetDate_end(Self)));
        public void SetDepreciationEndDate(ValueType date) =>
            Checked(dovu_Asset_SetDate_end(Self, marshal_to_DATE(date)));
        public string GetPLDeprAccount() => AccountText(Read<NativeAccount>(dovu_Asset_GetPl_ac));
        public void SetPLDeprAccount(string val) => Checked(dovu_Asset_SetPl_ac(Self, marshal_to_std_string(val)));

        // Insurance

        public double GetInsuranceValue() => Checked(dovu_Asset_GetIns_value(Self));
        public void SetInsuranceValue(double val) => Checked(dovu_Asset_SetIns_value(Self, val));
        public string GetInsuranceCompany() => CheckedText(dovu_Asset_GetInsurance_co(Self));
        public void SetInsuranceCompany(string val) =>
            Checked(dovu_Asset_SetInsurance_co(Self, marshal_to_std_string(val)));

        // The disposal

        public ValueType GetDateOfDisposal() => marshal_from_DATE(Checked(dovu_Asset_GetDisposal_date(Self)));
        public void SetDateOfDisposal(ValueType date) =>
            Checked(dovu_Asset_SetDisposal_date(Self, marshal_to_DATE(date)));
        public double GetProceedsOfDisposal() => Checked(dovu_Asset_GetDisposal_value(Self));
        public void SetProceedsOfDisposal(double disposal) => Checked(dovu_Asset_SetDisposal_value(Self, disposal));
        public string GetPurchaser() => CheckedText(dovu_Asset_GetPurchaser(Self));
        public void SetPurchaser(string val) => Checked(dovu_Asset_SetPurchaser(Self, marshal_to_std_string(val)));
        public string GetProfitLossOnDisp() => AccountText(Read<NativeAccount>(dovu_Asset_GetLoss_on_disp));
        public void SetProfitLossOnDisp(string val) =>
            Checked(dovu_Asset_SetLoss_on_disp(Self, marshal_to_std_string(val)));
        public void SetDisposalExchangeRate(double rate) => Checked(dovu_Asset_SetDisposal_ExchangeRate(Self, rate));

        // The marks of an import

        public void SetAssetWasImportedFromCSV(bool importedFromCSV) =>
            Checked(dovu_Asset_SetAssetWasImportedFromCSV(Self, ToFlag(importedFromCSV)));
        public void SetAssetWasImportedFromCSVShowIcon(bool importedFromCSVShowIcon) =>
            Checked(dovu_Asset_SetAssetWasImportedFromCSVShowIcon(Self, ToFlag(importedFromCSVShowIcon)));

        /// <summary>
        /// Stores the asset under its group and number; false if that fails, or the client has no chart. The
        /// broker's register is then read again, which loses the unsaved changes of its other assets.
        /// </summary>
        public bool Persist() => Checked(dovu_Asset_Persist(Self));
    }
}
