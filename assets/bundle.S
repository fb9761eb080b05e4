    .section .rodata
    .global kZiduAssetBundle
    .balign 16
kZiduAssetBundle:
    .incbin "assets.rcc"

    .section .note.GNU-stack, "", %progbits
