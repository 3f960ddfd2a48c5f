using static Dovu.BusinessRules.Taxation.ManagedWrapper.MarshalType;
using static Dovu.BusinessRules.Taxation.ManagedWrapper.NativeMethods;

namespace Dovu.BusinessRules.Taxation.ManagedWrapper
{
    /// <summary>A client's fixed-asset register.</summary>
    public class CAssetCollection : CBusinessObjectBaseWrapperT<CAssetCollection>
    {
        /// <summary>A further handle to the same native object.</summary>
        public CAssetCollection(CAssetCollection other) : base(other) { }

        internal CAssetCollection(Share share) : base(share) { }

        public int GetNumberOfAssets() => Checked(dovu_Register_GetNumberOfAssets(Self));

        /// <summary>Null for an index out of range.</summary>
        public CAsset GetAsset(int index) =>
            CheckedHandle(dovu_Register_GetAsset(Self, index), share => new CAsset(share));

        /// <summary>The register takes a share of its own, so the handle may then be disposed of.</summary>
        public void Add(CAsset asset) => Checked(dovu_Register_Add(Self, asset.Self));

        /// <summary>One more than the group's highest number.</summary>
        public int GetNextFreeAssetNumber(int group) => Checked(dovu_Register_GetNextFreeAssetNumber(Self, group));

        /// <summary>Whether the last read found an imported asset. <see cref="Add"/> does not change it.</summary>
        public bool HasImportedAssets() => Checked(dovu_Register_HasImportedAssets(Self));

        /// <summary>
        /// Stores every asset, in one save; true only if all were stored. A register that could not be read is
        /// refused, since the numbers that seem free in it may belong to stored assets.
        /// </summary>
        public bool Persist() => Checked(dovu_Register_EnsurePersisted(Self));
    }
}
