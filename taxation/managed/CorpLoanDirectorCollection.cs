using static Dovu.BusinessRules.Taxation.ManagedWrapper.MarshalType;

namespace Dovu.BusinessRules.Taxation.ManagedWrapper
{
    /// <summary>The directors of a CT600A page: a line for each of the company's, past and present.</summary>
    public class CCorpLoanDirectorCollection : CCorpLoanLines<CCorpLoanDirectorCollection, CCorpLoanDirector>
    {
        /// <summary>A further handle to the same native object.</summary>
        public CCorpLoanDirectorCollection(CCorpLoanDirectorCollection other) : base(other) { }

        internal CCorpLoanDirectorCollection(Share share) : base(share) { }

        internal override CCorpLoanDirector CheckedLine(Share result) =>
            CheckedHandle(result, share => new CCorpLoanDirector(share));
    }
}
