"""What all pictures share. A drawing is a string of SVG elements, in points, with y pointing down.

    palette    the colours and the outline weight
    svg        elements, gradients, clips, blurs and transforms
    shapes     path data: rounded boxes and polygons, stars, smooth blobs
    paint      the house finishes: jelly, gloss, shadows, sparkles
    lettering  text in the display face
    candies    the five candies
    output     Picture, and writing loose files, sheets and fonts

    from kit import lettering, output, paint, palette, shapes

    button = paint.jelly(shapes.box(6, 6, 168, 54, 27), palette.GREEN)
    button += lettering.title("Play", 90, 33, 34)
    output.save(assets, {"btn_play.png": output.Picture(180, 70, button)})
"""
