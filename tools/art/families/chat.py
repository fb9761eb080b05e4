"""The tail of a speech bubble. Its upper edge covers the bubble's outline."""

from palette import INK, IVORY
from svg import document, line, path, stretched

OUTLINE = "M22 7Q20 24 4 36Q44 32 62 7"


def pictures():
    tail = path(OUTLINE + "V0H22Z", IVORY) + line(OUTLINE, INK, 5)
    yield "chat/tail_left", document(tail, (0, 0, 70, 40))
    yield "chat/tail_right", document(stretched(tail, -1, 1), (-70, 0, 70, 40))
