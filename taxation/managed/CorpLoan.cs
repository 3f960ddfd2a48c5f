using static Dovu.BusinessRules.Taxation.ManagedWrapper.MarshalType;
using static Dovu.BusinessRules.Taxation.ManagedWrapper.NativeMethods;

namespace Dovu.BusinessRules.Taxation.ManagedWrapper
{
    /// <summary>The CT600A page of one CTAP: the loans that a close company has made to its participators.</summary>
    public class CCorpLoan : CBusinessObjectBaseWrapperT<CCorpLoan>
    {
        /// <summary>A further handle to the same native object.</summary>
        public CCorpLoan(CCorpLoan other) : base(other) { }

        internal CCorpLoan(Share share) : base(share) { }

        public bool ReleasedDuringReturnPeriod
        {
            get => Checked(dovu_Page_GetReleasedDuringReturnPeriod(Self));
            set => Checked(dovu_Page_SetReleasedDuringReturnPeriod(Self, ToFlag(value)));
        }

        /// <summary>The loans of all periods. It is a copy: set it again after changing it.</summary>
        public CDoubleOverwrite TotalLoansOutstanding
        {
            get => new CDoubleOverwrite(Read<NativeAmount>(dovu_Page_GetTotalLoansOutstanding));
            set => Write(dovu_Page_SetTotalLoansOutstanding, value.ToNative());
        }

        /// <summary>The totals and the tax as they stand now.</summary>
        public CCorpLoanTotals CorpLoanTotals => new CCorpLoanTotals(Read<NativeTotals>(dovu_Page_GetCorpLoansTotals));

        public CCorpLoanDirectorCollection Directors =>
            CheckedHandle(dovu_Page_GetDirectors(Self), share => new CCorpLoanDirectorCollection(share));

        public CCorpLoanParticipantCollection OtherParticipants =>
            CheckedHandle(dovu_Page_GetOtherParticipants(Self), share => new CCorpLoanParticipantCollection(share));
    }
}
