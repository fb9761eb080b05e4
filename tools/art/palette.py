"""The colours of Theme.qml, for the pictures."""

from svg import linear

INK = "#070D2B"
NIGHT = "#0D1A4F"
LAPIS = "#1A3896"
MIST = "#A9BDF5"
IVORY = "#FFF8E7"
PALE = "#FFEBA6"
SAFFRON = "#FFC53D"
BRONZE = "#8F4A08"
TURQUOISE = "#2FD6C8"
POMEGRANATE = "#D62445"
VIOLET = "#6436B8"

GILT = linear(PALE, SAFFRON, "#E88A12")
