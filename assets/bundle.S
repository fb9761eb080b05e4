    .section .rodata
    .global kZiduAssetBundle
    .global kZiduAssetBundleEnd
    .balign 16
kZiduAssetBundle:
    .incbin "assets.rcc"
kZiduAssetBundleEnd:

    .section .note.GNU-stack, "", %progbits
