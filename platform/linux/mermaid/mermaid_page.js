// The page side of the diagram drawer: draws one Mermaid source into a PNG with the mermaid
// library injected before it. korvaneDraw(id, source, options) starts a drawing; its result is
// taken once with korvaneTake(id): null while it runs, then {ok, png (base64), width, height}
// or {ok: false, message}.
(function () {
  'use strict';

  const results = new Map();
  let serial = 0;

  function messageOf(error) {
    if (error && typeof error.message === 'string' && error.message.length > 0)
      return error.message;
    return String(error);
  }

  // The SVG as a picture the size of its view box, on a canvas at `scale` pixels a point.
  async function rasterize(svg, scale) {
    const box = svg.viewBox.baseVal;
    const width = box && box.width > 0 ? box.width : svg.getBoundingClientRect().width;
    const height = box && box.height > 0 ? box.height : svg.getBoundingClientRect().height;
    if (!(width > 0 && height > 0))
      throw new Error('The diagram came out empty.');
    svg.setAttribute('width', String(width));
    svg.setAttribute('height', String(height));
    svg.style.maxWidth = '';
    const xml = new XMLSerializer().serializeToString(svg);
    const image = new Image();
    image.src = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(xml);
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = Math.max(1, Math.ceil(width * scale));
    canvas.height = Math.max(1, Math.ceil(height * scale));
    const context = canvas.getContext('2d');
    context.scale(scale, scale);
    context.drawImage(image, 0, 0, width, height);
    const url = canvas.toDataURL('image/png');
    return {png: url.slice(url.indexOf(',') + 1), width: width, height: height};
  }

  async function draw(source, options) {
    const fontSize = options.fontSize;
    const config = {
      startOnLoad: false,
      securityLevel: 'strict',
      suppressErrorRendering: true,
      theme: options.dark ? 'dark' : 'default',
      fontFamily: '"Noto Sans", sans-serif',
      fontSize: fontSize,
      themeVariables: {fontSize: fontSize + 'px', fontFamily: '"Noto Sans", sans-serif'},
      gantt: {fontSize: fontSize, sectionFontSize: fontSize},
    };
    if (options.width > 0)
      config.gantt.useWidth = options.width;
    mermaid.initialize(config);
    const rendered = await mermaid.render('korvane-diagram-' + (++serial), source);
    const holder = document.createElement('div');
    holder.innerHTML = rendered.svg;
    document.body.appendChild(holder);
    try {
      const svg = holder.querySelector('svg');
      if (!svg)
        throw new Error('The diagram came out empty.');
      return Object.assign({ok: true}, await rasterize(svg, options.scale));
    } finally {
      holder.remove();
    }
  }

  window.korvaneDraw = function (id, source, options) {
    draw(source, options).then(
        (result) => results.set(id, result),
        (error) => results.set(id, {ok: false, message: messageOf(error)}));
    return true;
  };

  window.korvaneTake = function (id) {
    if (!results.has(id))
      return null;
    const result = results.get(id);
    results.delete(id);
    return result;
  };
})();
