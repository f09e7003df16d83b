"""What every enemy drawing declares about itself."""


class Kind:
    id = -1
    name = ''
    size = 'normal'  # small, normal, large, boss
    fly = False
    death = 'topple'  # topple, squash, fall, fade
    shadow_rx = 30.0  # local units (the figure is 100 tall)
    width = 1.6  # canvas width as a multiple of the figure height
    body_y = -50.0  # the body's middle, where dust and effects gather
    hover = 0.0  # flyers: how far the shadow lies below the figure's lowest point
    headroom = 1.25  # walkers: canvas above the feet, in figure heights

    def draw(self, pen, ctx):
        raise NotImplementedError
