using static Dovu.BusinessRules.Taxation.ManagedWrapper.MarshalType;
using static Dovu.BusinessRules.Taxation.ManagedWrapper.NativeMethods;

namespace Dovu.BusinessRules.Taxation.ManagedWrapper
{
    /// <summary>The line of a participator who is not a director.</summary>
    public class CCorpLoanParticipant : CCorpLoanLine<CCorpLoanParticipant>
    {
        /// <summary>A handle without a native object. Lines come from a page's collection.</summary>
        public CCorpLoanParticipant() : base(new Share()) { }

        /// <summary>A further handle to the same native object.</summary>
        public CCorpLoanParticipant(CCorpLoanParticipant other) : base(other) { }

        internal CCorpLoanParticipant(Share share) : base(share) { }

        /// <summary>Whether the line refers to a client. Only such a line is brought forward.</summary>
        public bool HasReference => Checked(dovu_Line_HasReference(Self));

        /// <summary>Setting it replaces the main loan outstanding, and drops any overwrite of that.</summary>
        public new double LoanOutstandingTotal
        {
            get => base.LoanOutstandingTotal;
            set => LoanOutstanding = new CDoubleOverwrite { Value = value };
        }
    }
}
