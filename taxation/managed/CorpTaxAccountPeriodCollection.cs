using static Dovu.BusinessRules.Taxation.ManagedWrapper.MarshalType;
using static Dovu.BusinessRules.Taxation.ManagedWrapper.NativeMethods;

namespace Dovu.BusinessRules.Taxation.ManagedWrapper
{
    /// <summary>The one to four CTAPs of a period of account.</summary>
    public class CCorpTaxAccountPeriodCollection : CBusinessObjectBaseWrapperT<CCorpTaxAccountPeriodCollection>
    {
        /// <summary>A further handle to the same native object.</summary>
        public CCorpTaxAccountPeriodCollection(CCorpTaxAccountPeriodCollection other) : base(other) { }

        internal CCorpTaxAccountPeriodCollection(Share share) : base(share) { }

        /// <summary>Null when the period has no such CTAP.</summary>
        public CCorpTaxAccountPeriod GetCTAP(CCorpTaxAccountPeriod.CTAPNoWrapper ctap) =>
            CheckedCTAP(dovu_CTAPs_GetCTAP(Self, CCorpTaxAccountPeriod.ConvertToCTAPNo(ctap)));

        /// <summary>The same, by the number that stored records carry.</summary>
        public CCorpTaxAccountPeriod GetCTAPBy1350RecordType(int ctap_1350_rec_type) =>
            CheckedCTAP(dovu_CTAPs_GetCTAPBy1350RecordType(Self, ctap_1350_rec_type));

        private static CCorpTaxAccountPeriod CheckedCTAP(Share result) =>
            CheckedHandle(result, share => new CCorpTaxAccountPeriod(share));
    }
}
