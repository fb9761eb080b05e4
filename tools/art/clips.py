"""Keyframed clips, as the Clip widget plays them."""

import json

from svg import document


class Layer:
    """A drawing, the layers that ride on it, and how it moves.

    A motion is x, y, rotation, scale or opacity. Its values are spread evenly over the clip, or
    keyed by the share of the clip that has passed.
    """

    def __init__(self, drawing, *riders, pivot=(0, 0), **motion):
        self.drawing, self.riders, self.pivot, self.motion = drawing, riders, pivot, motion


def _flattened(layers):
    """Each layer in drawing order, with the layer that it rides on."""
    for layer in layers:
        yield layer, None
        for rider, parent in _flattened(layer.riders):
            yield rider, parent or layer


def _keyed(values):
    if isinstance(values, dict):
        return values.items()
    return [(index / (len(values) - 1), value) for index, value in enumerate(values)]


def still(layers, box):
    return document("".join(layer.drawing for layer, _ in _flattened(layers)), box)


def clip(key, layers, box, duration):
    """Returns the clip's file and the pictures of its layers by key."""
    left, top, *size = box
    order = [layer for layer, _ in _flattened(layers)]
    pictures, entries, tracks = {}, [], []
    for index, (layer, parent) in enumerate(_flattened(layers)):
        art = f"{key}_{index}"
        pictures[art] = document(layer.drawing, box)
        entry = {"art": art, "pivot": [layer.pivot[0] - left, layer.pivot[1] - top]}
        entries.append(entry | ({"parent": order.index(parent)} if parent else {}))
        for channel, values in layer.motion.items():
            keys = [[round(at * duration, 3), round(value, 3)] for at, value in _keyed(values)]
            tracks.append({"layer": index, "channel": channel, "keys": keys})
    animation = {"name": "idle", "duration": duration, "tracks": tracks}
    return json.dumps({"size": size, "layers": entries, "animations": [animation]}) + "\n", pictures
