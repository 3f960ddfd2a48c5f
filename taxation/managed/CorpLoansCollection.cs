using static Dovu.BusinessRules.Taxation.ManagedWrapper.MarshalType;
using static Dovu.BusinessRules.Taxation.ManagedWrapper.NativeMethods;

namespace Dovu.BusinessRules.Taxation.ManagedWrapper
{
    /// <summary>
    /// The CT600A pages of a period of account, one for each CTAP. Nothing is stored until the collection is
    /// given to <see cref="CTaxBusinessObjectBrokerBridge.PersistCorpLoansCollection"/>.
    /// </summary>
    public class CCorpLoansCollection : CBusinessObjectBaseWrapperT<CCorpLoansCollection>
    {
        /// <summary>A further handle to the same native object.</summary>
        public CCorpLoansCollection(CCorpLoansCollection other) : base(other) { }

        internal CCorpLoansCollection(Share share) : base(share) { }

        /// <summary>Null when the period has no such CTAP.</summary>
        public CCorpLoan GetCorpLoanForCTAP(CCorpTaxAccountPeriod.CTAPNoWrapper ctap) =>
            CheckedHandle(dovu_Loans_GetCorpLoanForCTAP(Self, CCorpTaxAccountPeriod.ConvertToCTAPNo(ctap)),
                          share => new CCorpLoan(share));

        /// <summary>Brings each page forward from that of the CTAP just before it.</summary>
        public void UpdateLoanData() => Checked(dovu_Loans_UpdateLoanData(Self));
    }
}
