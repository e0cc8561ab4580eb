"""The text table (data/text.xml): the words a tool draws into a picture
come from it, so the table stays the one place for shown text."""

import os
import xml.etree.ElementTree as ET

__all__ = ["text_table"]


def text_table(data):
    """Every text of data/text.xml by its key; an empty text is ""."""
    root = ET.parse(os.path.join(data, "text.xml")).getroot()
    return {element.get("id"): element.findtext("text") or "" for element in root.iter("textElement")}
