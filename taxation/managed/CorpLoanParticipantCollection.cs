using Dovu.DataAccess.TaxationData;
using static Dovu.BusinessRules.Taxation.ManagedWrapper.MarshalType;
using static Dovu.BusinessRules.Taxation.ManagedWrapper.NativeMethods;

namespace Dovu.BusinessRules.Taxation.ManagedWrapper
{
    /// <summary>The participators of a CT600A page who are not directors.</summary>
    public class CCorpLoanParticipantCollection : CCorpLoanLines<CCorpLoanParticipantCollection, CCorpLoanParticipant>
    {
        /// <summary>A further handle to the same native object.</summary>
        public CCorpLoanParticipantCollection(CCorpLoanParticipantCollection other) : base(other) { }

        internal CCorpLoanParticipantCollection(Share share) : base(share) { }

        public CCorpLoanParticipant AddNewItem() => CheckedLine(dovu_Participants_AddNewItem(Self));

        /// <summary>A new line with the client's name; null for null, or a client who has a line already.</summary>
        public CCorpLoanParticipant AddNewItem(KOMAIntRef client) =>
            client == null ? null : CheckedLine(dovu_Participants_AddNewItemFor(Self, ToNative(client)));

        /// <summary>Removes the line with this number, if there is one. The next save deletes its record.</summary>
        public void Remove(int sequenceNo) => Checked(dovu_Participants_Remove(Self, sequenceNo));

        internal override CCorpLoanParticipant CheckedLine(Share result) =>
            CheckedHandle(result, share => new CCorpLoanParticipant(share));
    }
}
