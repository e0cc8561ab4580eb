"""The game's one look, shared by every drawing tool in tools/.

    import art                       (tools/ on sys.path)
    surface, ctx = art.canvas(800, 600)
    art.panel(ctx, 10, 10, 200, 80, art.PANEL_CREAM)
    art.save(surface, "data/images/Thing.png")

palette    the colours (goods, panels, text, accent) and line weights
themes     the five department themes
draw       shapes with the soft outline and the top-left light
labels     the goodie boxes' name plates
texts      the text table, for words drawn into pictures
characters the owner, the cashier, the helper and the customers, one look each
"""

from .palette import *  # noqa: F401,F403
from .themes import THEMES, Theme, theme  # noqa: F401
from .draw import *  # noqa: F401,F403
from .labels import *  # noqa: F401,F403
from .texts import *  # noqa: F401,F403
from . import characters  # noqa: F401,E402
