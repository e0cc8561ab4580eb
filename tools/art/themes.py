"""The five department themes: a main colour and a second colour, plus the
floor, wall and trim shades drawn from them."""

from .palette import hex_color, lighter, darker, mix, PANEL_CREAM


class Theme:
    def __init__(self, name, main, second, floor_a, floor_b, wall_pattern, wall_light=0.55):
        self.name = name
        self.main = hex_color(main)
        self.second = hex_color(second)
        self.floor_a = hex_color(floor_a)       # floor tiles, light
        self.floor_b = hex_color(floor_b)       # floor tiles, dark
        self.wall = lighter(self.main, wall_light)           # back wall
        self.wall_stripe = lighter(self.main, wall_light - 0.15)
        self.trim = darker(self.main, 0.25)     # skirting, frames
        self.deep = darker(self.main, 0.35)     # plate bands under white text
        self.wall_pattern = wall_pattern        # "stripes", "dots", "tiles", "lattice", "damask"

    def soft(self, t=0.5):
        return lighter(self.main, t)


THEMES = [
    Theme("Fashion", "#E86AA8", "#FFF6E5", "#F8EDE8", "#EEDDD8", "stripes"),
    Theme("Toys", "#5BC0EB", "#FDE74C", "#EEF6FA", "#DDEBF3", "dots"),
    Theme("Housewares", "#2A9D8F", "#E9D8B4", "#F3EBDD", "#E6DAC6", "tiles"),
    Theme("Garden", "#6AB04C", "#D9824B", "#EEE6D6", "#DFD2BA", "lattice"),
    Theme("Luxury", "#4B2E83", "#D4AF37", "#EFE8F2", "#DED2E4", "damask", wall_light=0.22),
]


def theme(name):
    for t in THEMES:
        if t.name == name:
            return t
    raise KeyError(name)
