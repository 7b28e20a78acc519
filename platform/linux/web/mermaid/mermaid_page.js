// The page side of the diagram drawer, the global korvaneMermaid, over the mermaid library
// injected before it:
// - render(source, options) draws one diagram. It resolves to {error} when the source cannot be
//   drawn, else to {width, height (points), png (base64, when made), staged, blocked}. A staged
//   drawing stays at the page's top-left corner, width x height points, until clear(), so that
//   the drawer can print it to PDF. "blocked" counts the requests the page's content policy
//   turned away during the call. Options: dark, background, fontSize, width (0: natural), scale
//   (pixels a point of the PNG) and output ("both": PNG and staged drawing, "pdf": staged only).
// - clear() removes what render() left staged.
// - begin(id, source, options) and take(id): render() for a caller that cannot await a promise;
//   take() answers null while the drawing runs, then its reply once. A render() that throws
//   replies {thrown: message}.
(function () {
  'use strict';

  const replies = new Map();
  let serial = 0;
  let blocked = 0;

  document.addEventListener('securitypolicyviolation', () => {
    blocked += 1;
  });

  // Print lays out 96 CSS pixels to the inch and the PDF's page is in points, 72 to the inch: the
  // staged drawing is enlarged to fill a page of its size in points exactly.
  const printStyle = document.createElement('style');
  printStyle.textContent = '@media print { #stage { zoom: ' + (96 / 72) + ' } }';
  document.head.appendChild(printStyle);

  function messageOf(error) {
    if (error && typeof error.message === 'string' && error.message.length > 0)
      return error.message;
    return String(error);
  }

  function element(id) {
    return document.getElementById(id);
  }

  function clear() {
    element('host').replaceChildren();
    element('stage').replaceChildren();
    element('stage').removeAttribute('style');
  }

  // The SVG's size in points: its view box, else its laid-out box.
  function sizeOf(svg) {
    const box = svg.viewBox.baseVal;
    if (box && box.width > 0 && box.height > 0)
      return {width: box.width, height: box.height};
    const rect = svg.getBoundingClientRect();
    return {width: rect.width, height: rect.height};
  }

  async function rasterize(svg, width, height, scale) {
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
    return url.slice(url.indexOf(',') + 1);
  }

  async function render(source, options) {
    clear();
    blocked = 0;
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
      // Boxes as wide as their labels: the library's 120-point least width made a flowchart of
      // four short steps 820 points wide, which an answer's card shrinks to half its size.
      flowchart: {minNodeWidth: 0},
      state: {minNodeWidth: 0},
    };
    if (options.width > 0)
      config.gantt.useWidth = options.width;
    mermaid.initialize(config);
    let rendered;
    try {
      rendered = await mermaid.render('korvane-diagram-' + (++serial), source, element('host'));
    } catch (error) {
      return {error: messageOf(error), blocked: blocked};
    }
    const stage = element('stage');
    stage.innerHTML = rendered.svg;
    element('host').replaceChildren();
    const svg = stage.querySelector('svg');
    if (!svg)
      return {error: 'The diagram came out empty.', blocked: blocked};
    const size = sizeOf(svg);
    if (!(size.width > 0 && size.height > 0))
      return {error: 'The diagram came out empty.', blocked: blocked};
    svg.setAttribute('width', String(size.width));
    svg.setAttribute('height', String(size.height));
    svg.style.maxWidth = '';
    svg.style.display = 'block';
    stage.style.width = size.width + 'px';
    stage.style.height = size.height + 'px';
    stage.style.background = options.background;
    stage.style.printColorAdjust = 'exact';
    stage.style.webkitPrintColorAdjust = 'exact';
    const reply = {width: size.width, height: size.height, staged: true};
    if (options.output !== 'pdf')
      reply.png = await rasterize(svg, size.width, size.height, options.scale);
    reply.blocked = blocked;
    return reply;
  }

  window.korvaneMermaid = Object.freeze({
    render: render,
    clear: clear,
    begin: function (id, source, options) {
      render(source, options).then(
          (reply) => replies.set(id, reply),
          (error) => replies.set(id, {thrown: messageOf(error)}));
      return true;
    },
    take: function (id) {
      if (!replies.has(id))
        return null;
      const reply = replies.get(id);
      replies.delete(id);
      return reply;
    },
  });
})();
