# Writes the index of the bundle: each asset's name, in the order in which names sort, and the SHA-256
# of its contents. Run as `cmake -D list=... -D output=... -P asset_index.cmake`, where the list
# file sets `names` and `paths`, one path for each name.
include(${list})
set(sorted ${names})
list(SORT sorted)
set(rows "")
foreach(name ${sorted})
    list(FIND names ${name} at)
    list(GET paths ${at} path)
    file(SHA256 ${path} digest)
    string(APPEND rows "    {\"${name}\", \"${digest}\"},\n")
endforeach()
file(WRITE ${output} "// Made by the build from the files of assets/.
#include \"platform/engine/asset_index.h\"

namespace zidu {

extern const AssetEntry kAssetIndex[] = {
${rows}};
extern const std::size_t kAssetCount = std::size(kAssetIndex);

}  // namespace zidu
")
