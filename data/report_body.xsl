<?xml version="1.0" encoding="UTF-8"?>
<!--
  Quorel design report: the page of every report language.

  Turns the design engine's result file (quorelresult) into one HTML page, plain HTML and CSS
  without script, laid out for the screen and for A4 portrait paper. Not a report on its own: a
  language sheet (reporten.xslt, report_cn.xslt) imports it and gives every text it shows:
  - "lang.code" (the page's language), "lang.fonts" (the CSS font list) and "lang.chinese"
    ("true" when the diagrams with Chinese labels are shown);
  - one "txt.*" variable per label this sheet shows (the engine tests check that each language
    sheet gives exactly the names used here);
  - the templates "valvesizewarning" (params "name", a valve's label, and "high", true for the
    upper limit), the sentence of a pipe size warning, and "dutystandby" (params "duty",
    "standby", numbers already formatted, and "kind", "skids" or "modules"), both of whose word
    order differs between languages.
  Being imported, every template here yields to one of the same name in the language sheet.

  Conventions of the result file that this sheet relies on:
  - Unit labels and the water-quality texts hold HTML character references ("m&sup3;/h" once the
    XML is read); they come from the engine's own tables and are copied as HTML source, but for the
    time units, which each language writes its own way.
  - The designer, project, date and design basis texts are HTML source as well: "<" and ">" of
    the user's text stand as "&lt;" and "&gt;", a line break as "<br />". The "text" template
    turns them back into characters and line breaks, so no user text can become markup.
  - A section whose "shown" attribute is "false" is left out; the summary, the design warnings
    and the diagrams are always shown.
  - Numbers are shown with the decimals the file gives them; only thousands separators are added.
  - The file has no flag for a CEB or for its chemicals: rows the engine writes only in such a
    design tell (see "Which quantities apply" below). A quantity is never left out for being 0.
-->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes"
              doctype-public="-//W3C//DTD HTML 4.01//EN" doctype-system="http://www.w3.org/TR/html4/strict.dtd"/>
  <xsl:strip-space elements="*"/>

  <xsl:variable name="r" select="/quorelresult"/>
  <xsl:variable name="fired" select="$r/designwarnings/warning[normalize-space(.) != '-None-']"/>

  <!-- ===================================================================== which quantities apply -->
  <!-- The CEB flow row and the CEB dosing pumps' cost row are written only when a CEB chemical is
       chosen; each CEB chemical's own rows (chemical, tank, dosing pump) only for that chemical.
       When a CEB writes rows of neither chemical, the file cannot tell, and both stay. -->
  <xsl:variable name="ceb" select="boolean($r/flowtable/flow[@type = 'cebwasteflow'] | $r/powercosttable/powercost[@type = 'cebdosepumps'])"/>
  <xsl:variable name="ceb.acidrows" select="boolean($r/chemicaltable/chemical[@type = 'cebacid'] | $r/tanktable/tank[@type = 'cebacdtank'] | $r/powertable/power[@type = 'cebacidpump'])"/>
  <xsl:variable name="ceb.alkrows" select="boolean($r/chemicaltable/chemical[@type = 'cebalkali' or @type = 'ceboxidant'] | $r/tanktable/tank[@type = 'cebalktank' or @type = 'ceboxdtank'] | $r/powertable/power[@type = 'cebalkalipump' or @type = 'ceboxidantpump'])"/>
  <xsl:variable name="ceb.acid" select="$ceb and ($ceb.acidrows or not($ceb.alkrows))"/>
  <xsl:variable name="ceb.alk" select="$ceb and ($ceb.alkrows or not($ceb.acidrows))"/>
  <xsl:variable name="cip" select="$r/cip/@acid = 'true' or $r/cip/@alk = 'true'"/>
  <!-- The flux at the minimum temperature is computed only for a constant-pressure design. -->
  <xsl:variable name="constantpressure" select="$r/systeminfo/@bsameflux != 'true'"/>

  <!-- The total specific energy: the energy cost rows (every consumer) added up as printed, with
       their decimals. -->
  <xsl:variable name="energy.rows" select="$r/powercosttable/powercost/powerconsumption"/>
  <xsl:variable name="energy.total">
    <xsl:call-template name="fixed">
      <xsl:with-param name="x" select="sum($energy.rows/@value)"/>
      <xsl:with-param name="decimals" select="string-length(substring-after($energy.rows[1]/@value, '.'))"/>
    </xsl:call-template>
  </xsl:variable>
  <xsl:variable name="energy.unit" select="string($energy.rows[1]/@unit)"/>

  <!-- ===================================================================== page -->
  <xsl:template match="/">
    <html lang="{$lang.code}">
      <head>
        <meta http-equiv="Content-Type" content="text/html; charset=UTF-8"/>
        <title>
          <xsl:value-of select="$txt.title"/>
          <xsl:call-template name="text">
            <xsl:with-param name="t" select="$r/projectinfo/@name"/>
            <xsl:with-param name="flat" select="true()"/>
          </xsl:call-template>
        </title>
        <style type="text/css">
          <xsl:text>body { font-family: </xsl:text><xsl:value-of select="$lang.fonts"/><xsl:text>; }</xsl:text>
          <xsl:call-template name="css"/>
        </style>
      </head>
      <body>
        <div class="sheet">
          <xsl:apply-templates select="$r/projectinfo"/>
          <xsl:call-template name="summary"/>
          <xsl:call-template name="warnings"/>
          <xsl:call-template name="diagrams"/>
          <xsl:if test="$r/feedwater[@shown = 'true'] or $r/productwater[@shown = 'true']">
            <div class="section">
              <div class="columns">
                <xsl:apply-templates select="$r/feedwater[@shown = 'true']"/>
                <xsl:apply-templates select="$r/productwater[@shown = 'true']"/>
              </div>
              <xsl:apply-templates select="$r/feedwater[@shown = 'true']/designbasis"/>
            </div>
          </xsl:if>
          <xsl:apply-templates select="$r/systeminfo[@shown = 'true']"/>
          <xsl:apply-templates select="$r/backwash"/>
          <xsl:if test="$ceb or $cip">
            <div class="section">
              <div class="columns">
                <xsl:if test="$ceb"><xsl:apply-templates select="$r/ceb"/></xsl:if>
                <xsl:if test="$cip"><xsl:apply-templates select="$r/cip"/></xsl:if>
              </div>
            </div>
          </xsl:if>
          <xsl:apply-templates select="$r/flowtable[@shown = 'true']"/>
          <xsl:apply-templates select="$r/tanktable[@shown = 'true']"/>
          <xsl:apply-templates select="$r/valvetable[@shown = 'true']"/>
          <xsl:apply-templates select="$r/chemicaltable[@shown = 'true']"/>
          <xsl:apply-templates select="$r/powertable[@shown = 'true']"/>
          <xsl:apply-templates select="$r/powercosttable[@shown = 'true']"/>
          <xsl:apply-templates select="$r/chemcosttable[@shown = 'true']"/>
          <xsl:apply-templates select="$r/totalcosttable[@shown = 'true']"/>
          <xsl:apply-templates select="$r/bwparamtable[@shown = 'true']"/>
          <xsl:apply-templates select="$r/opctable[@shown = 'true']"/>
        </div>
      </body>
    </html>
  </xsl:template>

  <!-- The page's style: a sheet of paper on the screen, A4 portrait in print. -->
  <xsl:template name="css">
    <xsl:text>
      html { background: #e8ecf0; }
      body { margin: 0; padding: 24px 12px 40px 12px; font-size: 13px; line-height: 1.45; color: #1c2630; }
      .sheet { max-width: 1000px; margin: 0 auto; background: #ffffff; padding: 34px 44px 44px 44px;
               box-shadow: 0 1px 4px rgba(20, 40, 60, 0.18); }
      a { color: #0b5c8c; }
      .masthead { border-bottom: 3px solid #0b4f78; padding-bottom: 12px; margin-bottom: 18px; }
      .kicker { font-size: 11px; letter-spacing: 0.09em; text-transform: uppercase; color: #4b6b82; }
      h1 { font-size: 24px; line-height: 1.25; color: #0b3954; margin: 4px 0 10px 0; }
      .meta { border-collapse: collapse; }
      .meta th { font-weight: normal; color: #5a6b79; text-align: left; padding: 1px 14px 1px 0; font-size: 12px; }
      .meta td { padding: 1px 28px 1px 0; font-weight: bold; }
      h2 { font-size: 16px; color: #0b3954; margin: 28px 0 10px 0; padding-bottom: 4px;
           border-bottom: 1px solid #9db6c8; }
      h3 { font-size: 13.5px; color: #24506e; margin: 16px 0 6px 0; }
      .section { clear: both; }
      table.data { border-collapse: collapse; width: 100%; margin: 2px 0 6px 0; }
      table.data th { text-align: left; vertical-align: bottom; font-size: 12px; color: #35506a;
                      background: #edf2f6; border-bottom: 1px solid #aebfcc; padding: 5px 8px; }
      table.data td { vertical-align: top; padding: 4px 8px; border-bottom: 1px solid #e0e7ed; }
      table.data th.num, table.data td.num { text-align: right; }
      table.data tr.total td { font-weight: bold; background: #f5f7f9; border-top: 1px solid #8aa2b4;
                               border-bottom: 1px solid #8aa2b4; }
      table.pairs { border-collapse: collapse; width: 100%; margin: 2px 0 6px 0; }
      table.pairs th { text-align: left; font-weight: normal; color: #3d5568; width: 52%;
                       padding: 4px 12px 4px 0; border-bottom: 1px solid #e0e7ed; vertical-align: top; }
      table.pairs td { padding: 4px 0; border-bottom: 1px solid #e0e7ed; vertical-align: top; }
      table.data.narrow { width: 64%; }
      table.data td.step, table.data th.step { width: 44px; }
      table.data th .unit { display: block; font-weight: normal; }
      .columns { overflow: hidden; }
      .column { float: left; width: 48%; }
      .column + .column { float: right; }
      .n { white-space: nowrap; }
      .unit { color: #5b6976; font-size: 11.5px; white-space: nowrap; }
      .note { color: #7a5200; font-size: 12px; margin: 4px 0 8px 0; }
      .basis { border-left: 3px solid #9db6c8; padding: 4px 10px; background: #f7f9fb; }

      table.keyfigures { border-collapse: separate; border-spacing: 8px; width: 100%;
                         width: -webkit-calc(100% + 16px); width: calc(100% + 16px); margin: 0 -8px;
                         table-layout: fixed; }
      table.keyfigures td { background: #f2f6f9; border-top: 3px solid #0b4f78; padding: 8px 10px 9px 10px;
                            vertical-align: top; }
      table.keyfigures td.attention { border-top-color: #c2410c; background: #fff3e8; }
      table.keyfigures td.clear { border-top-color: #2e7d32; }
      .kf-label { font-size: 11px; letter-spacing: 0.04em; text-transform: uppercase; color: #4b6174; }
      .kf-value { font-size: 19px; font-weight: bold; color: #0b2f45; line-height: 1.3; margin-top: 3px; }
      .kf-value .unit { font-size: 12px; font-weight: normal; }
      .kf-value a { color: inherit; text-decoration: none; }
      .kf-note { font-size: 11.5px; color: #56636f; margin-top: 2px; }
      .kf-note.estimate { color: #8a4b00; }
      .kf-value .standby { display: block; font-size: 12.5px; font-weight: normal; color: #3d5568; line-height: 1.35; }

      table.warnings td { background: #fff8f1; }
      table.warnings td.no { width: 26px; }
      table.warnings tr.nowarning td { background: #f1f8f1; color: #2e6b2e; }
      .warned { background: #ffe2c7; padding: 0 3px; }
      a.flag { display: inline-block; margin-left: 5px; padding: 0 5px; background: #c2410c; color: #ffffff;
               font-size: 10.5px; font-weight: bold; line-height: 15px; text-decoration: none; border-radius: 7px; }
      span.badge { display: inline-block; min-width: 12px; padding: 0 5px; background: #c2410c; color: #ffffff;
                   font-size: 11px; font-weight: bold; line-height: 16px; text-align: center; border-radius: 8px; }
      p.legend { font-size: 12px; color: #56636f; margin: 4px 0 0 0; }

      .figure { margin: 4px 0 14px 0; max-width: 902px; }
      .figure img { display: block; max-width: 100%; height: auto; border: 1px solid #c9d6e0;
                    -webkit-box-sizing: border-box; box-sizing: border-box; }
      .facts { border-collapse: collapse; margin-top: 6px; }
      .facts td { padding: 2px 22px 2px 0; vertical-align: top; }
      .facts .fact-label { font-size: 11px; color: #56636f; text-transform: uppercase; letter-spacing: 0.04em; }
      .facts .fact-value { font-weight: bold; }
      .notdrawn { margin: 6px 0 0 0; padding: 5px 9px; background: #fdf6e7; border-left: 3px solid #d98a2b;
                  font-size: 12px; }

      @media screen and (max-width: 820px) {
        body { padding: 0; }
        .sheet { padding: 20px 18px 28px 18px; box-shadow: none; }
        table.data.narrow { width: 100%; }
        .kf-value { font-size: 17px; }
      }
      @media screen and (max-width: 640px) {
        .column { float: none; width: auto; }
        .column + .column { float: none; }
      }

      @page { size: A4 portrait; margin: 14mm 13mm 15mm 13mm; }
      @media print {
        html, body { background: #ffffff; }
        body { padding: 0; font-size: 9pt; line-height: 1.35; }
        .sheet { max-width: none; padding: 0; box-shadow: none; }
        a { color: inherit; text-decoration: none; }
        h1 { font-size: 17pt; }
        h2 { font-size: 12pt; margin-top: 16pt; page-break-after: avoid; }
        h3 { font-size: 10pt; page-break-after: avoid; }
        table, .figure, .facts, .notdrawn, .basis { page-break-inside: avoid; }
        tr { page-break-inside: avoid; }
        .unit { font-size: 8pt; }
        table.data th { font-size: 8.5pt; padding: 3pt 5pt; }
        table.data td { padding: 2pt 5pt; }
        table.keyfigures { border-spacing: 5pt; margin: 0 -5pt; }
        .kf-value { font-size: 13pt; }
        .section { page-break-inside: avoid; }
        .figure img { width: 100%; max-width: none; border: none; }
        .masthead, .section, table.keyfigures td, table.data th, .warned, a.flag, span.badge
          { -webkit-print-color-adjust: exact; }
      }
    </xsl:text>
  </xsl:template>

  <!-- ===================================================================== helpers -->

  <!-- A text of the user (HTML source with "&lt;", "&gt;" and "<br />") as characters and line
       breaks; with flat, a line break becomes a blank. Long texts are halved at a point where no
       escape sequence is cut, so the recursion stays shallow for any length. -->
  <xsl:template name="text">
    <xsl:param name="t"/>
    <xsl:param name="flat" select="false()"/>
    <xsl:variable name="n" select="string-length($t)"/>
    <xsl:choose>
      <xsl:when test="$n &gt; 64">
        <xsl:variable name="mid" select="floor($n div 2)"/>
        <xsl:variable name="second" select="substring($t, $mid + 1)"/>
        <xsl:variable name="ka" select="string-length(substring-before($second, '&amp;')) + $n * number(not(contains($second, '&amp;')))"/>
        <xsl:variable name="kl" select="string-length(substring-before($second, '&lt;')) + $n * number(not(contains($second, '&lt;')))"/>
        <xsl:variable name="k" select="$ka * number($ka &lt;= $kl) + $kl * number($kl &lt; $ka)"/>
        <!-- Cut before the next escape after the middle; without one, past the longest escape
             that can begin at the middle. -->
        <xsl:variable name="cut" select="$mid + $k * number($k &lt; $n) + 5 * number($k &gt;= $n)"/>
        <xsl:call-template name="text">
          <xsl:with-param name="t" select="substring($t, 1, $cut)"/>
          <xsl:with-param name="flat" select="$flat"/>
        </xsl:call-template>
        <xsl:call-template name="text">
          <xsl:with-param name="t" select="substring($t, $cut + 1)"/>
          <xsl:with-param name="flat" select="$flat"/>
        </xsl:call-template>
      </xsl:when>
      <xsl:when test="contains($t, '&amp;') or contains($t, '&lt;')">
        <xsl:variable name="pa" select="string-length(substring-before($t, '&amp;')) + $n * number(not(contains($t, '&amp;')))"/>
        <xsl:variable name="pl" select="string-length(substring-before($t, '&lt;')) + $n * number(not(contains($t, '&lt;')))"/>
        <xsl:choose>
          <xsl:when test="$pa &lt; $pl">
            <xsl:value-of select="substring($t, 1, $pa)"/>
            <xsl:variable name="rest" select="substring($t, $pa + 1)"/>
            <xsl:choose>
              <xsl:when test="starts-with($rest, '&amp;lt;')">
                <xsl:text>&lt;</xsl:text>
                <xsl:call-template name="text">
                  <xsl:with-param name="t" select="substring($rest, 5)"/>
                  <xsl:with-param name="flat" select="$flat"/>
                </xsl:call-template>
              </xsl:when>
              <xsl:when test="starts-with($rest, '&amp;gt;')">
                <xsl:text>&gt;</xsl:text>
                <xsl:call-template name="text">
                  <xsl:with-param name="t" select="substring($rest, 5)"/>
                  <xsl:with-param name="flat" select="$flat"/>
                </xsl:call-template>
              </xsl:when>
              <xsl:otherwise>
                <xsl:text>&amp;</xsl:text>
                <xsl:call-template name="text">
                  <xsl:with-param name="t" select="substring($rest, 2)"/>
                  <xsl:with-param name="flat" select="$flat"/>
                </xsl:call-template>
              </xsl:otherwise>
            </xsl:choose>
          </xsl:when>
          <xsl:otherwise>
            <xsl:value-of select="substring($t, 1, $pl)"/>
            <xsl:variable name="rest" select="substring($t, $pl + 1)"/>
            <xsl:choose>
              <xsl:when test="starts-with($rest, '&lt;br /&gt;')">
                <xsl:choose>
                  <xsl:when test="$flat"><xsl:text> </xsl:text></xsl:when>
                  <xsl:otherwise><br/></xsl:otherwise>
                </xsl:choose>
                <xsl:call-template name="text">
                  <xsl:with-param name="t" select="substring($rest, 7)"/>
                  <xsl:with-param name="flat" select="$flat"/>
                </xsl:call-template>
              </xsl:when>
              <xsl:otherwise>
                <xsl:text>&lt;</xsl:text>
                <xsl:call-template name="text">
                  <xsl:with-param name="t" select="substring($rest, 2)"/>
                  <xsl:with-param name="flat" select="$flat"/>
                </xsl:call-template>
              </xsl:otherwise>
            </xsl:choose>
          </xsl:otherwise>
        </xsl:choose>
      </xsl:when>
      <xsl:otherwise>
        <xsl:value-of select="$t"/>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- An engine label (unit or water-quality text) with its character references; the time units
       as the language writes them. -->
  <xsl:template name="label">
    <xsl:param name="t"/>
    <xsl:choose>
      <xsl:when test="$t = 'day'"><xsl:value-of select="$txt.unit.day"/></xsl:when>
      <xsl:when test="$t = 'day(s)'"><xsl:value-of select="$txt.unit.days"/></xsl:when>
      <xsl:when test="$t = 'h'"><xsl:value-of select="$txt.unit.h"/></xsl:when>
      <xsl:when test="$t = 'min'"><xsl:value-of select="$txt.unit.min"/></xsl:when>
      <xsl:when test="$t = 's'"><xsl:value-of select="$txt.unit.s"/></xsl:when>
      <xsl:otherwise><xsl:value-of select="$t" disable-output-escaping="yes"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- A number as the file prints it, with a thousands separator in its whole part; anything that
       is not a plain decimal number ("-", a class text) as it stands. -->
  <xsl:template name="num">
    <xsl:param name="v"/>
    <xsl:variable name="s" select="string($v)"/>
    <xsl:variable name="negative" select="starts-with($s, '-')"/>
    <xsl:variable name="body" select="substring($s, 1 + number($negative))"/>
    <xsl:variable name="whole" select="substring-before(concat($body, '.'), '.')"/>
    <xsl:choose>
      <xsl:when test="string-length($whole) &gt; 3 and translate($whole, '0123456789', '') = ''
                      and translate(substring-after($body, '.'), '0123456789', '') = ''">
        <xsl:if test="$negative">-</xsl:if>
        <xsl:call-template name="group"><xsl:with-param name="d" select="$whole"/></xsl:call-template>
        <xsl:if test="contains($body, '.')">
          <xsl:text>.</xsl:text><xsl:value-of select="substring-after($body, '.')"/>
        </xsl:if>
      </xsl:when>
      <xsl:otherwise><xsl:value-of select="$s"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- Digits in groups of three from the right (exact for any length, unlike format-number). -->
  <xsl:template name="group">
    <xsl:param name="d"/>
    <xsl:variable name="n" select="string-length($d)"/>
    <xsl:choose>
      <xsl:when test="$n &gt; 3">
        <xsl:call-template name="group"><xsl:with-param name="d" select="substring($d, 1, $n - 3)"/></xsl:call-template>
        <xsl:text>,</xsl:text>
        <xsl:value-of select="substring($d, $n - 2)"/>
      </xsl:when>
      <xsl:otherwise><xsl:value-of select="$d"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- A computed sum printed with a given number of decimals, before grouping. -->
  <xsl:template name="fixed">
    <xsl:param name="x"/>
    <xsl:param name="decimals"/>
    <xsl:choose>
      <xsl:when test="$decimals &gt; 0">
        <xsl:value-of select="format-number($x, concat('0.', substring('000000000000', 1, $decimals)))"/>
      </xsl:when>
      <xsl:otherwise><xsl:value-of select="format-number($x, '0')"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- A number followed by its unit, unless the unit is the `shared` one its column head shows.
       Inches (a double prime) follow the number without a blank. -->
  <xsl:template name="vu">
    <xsl:param name="v"/>
    <xsl:param name="u"/>
    <xsl:param name="shared" select="''"/>
    <span class="n"><xsl:call-template name="num"><xsl:with-param name="v" select="$v"/></xsl:call-template></span>
    <xsl:if test="normalize-space($u) != '' and normalize-space($u) != normalize-space($shared)">
      <xsl:if test="$u != '&amp;Prime;'"><xsl:text> </xsl:text></xsl:if>
      <span class="unit"><xsl:call-template name="label"><xsl:with-param name="t" select="$u"/></xsl:call-template></span>
    </xsl:if>
  </xsl:template>

  <!-- The unit every one of `units` (attributes) gives, ignoring empty ones; nothing when they
       differ, so that each value keeps its own. -->
  <xsl:template name="sharedunit">
    <xsl:param name="units"/>
    <xsl:variable name="given" select="$units[normalize-space(.) != '']"/>
    <xsl:if test="$given and not($given[normalize-space(.) != normalize-space($given[1])])">
      <xsl:value-of select="normalize-space($given[1])"/>
    </xsl:if>
  </xsl:template>

  <!-- A column head with the unit its values share under the title. -->
  <xsl:template name="colhead">
    <xsl:param name="title"/>
    <xsl:param name="unit" select="''"/>
    <th class="num">
      <xsl:value-of select="$title"/>
      <xsl:if test="string($unit) != ''">
        <span class="unit"><xsl:call-template name="label"><xsl:with-param name="t" select="string($unit)"/></xsl:call-template></span>
      </xsl:if>
    </th>
  </xsl:template>

  <!-- The markers of the design warnings among `names` (blank-separated check names with a
       blank at each end), each linked to its row of the warnings table. -->
  <xsl:template name="flags">
    <xsl:param name="names"/>
    <xsl:for-each select="$fired[contains($names, concat(' ', normalize-space(.), ' '))]">
      <xsl:variable name="no" select="count(preceding-sibling::warning) + 1"/>
      <a class="flag" href="#warning-{$no}">
        <xsl:attribute name="title"><xsl:call-template name="warningtext"><xsl:with-param name="t" select="normalize-space(.)"/></xsl:call-template></xsl:attribute>
        <xsl:text>!&#160;</xsl:text><xsl:value-of select="$no"/>
      </a>
    </xsl:for-each>
  </xsl:template>

  <!-- A value with its unit, marked when one of the warnings `w` fired for it. -->
  <xsl:template name="value">
    <xsl:param name="v"/>
    <xsl:param name="u"/>
    <xsl:param name="w" select="''"/>
    <xsl:param name="shared" select="''"/>
    <xsl:choose>
      <xsl:when test="$w != '' and $fired[contains($w, concat(' ', normalize-space(.), ' '))]">
        <span class="warned">
          <xsl:call-template name="vu"><xsl:with-param name="v" select="$v"/><xsl:with-param name="u" select="$u"/><xsl:with-param name="shared" select="$shared"/></xsl:call-template>
        </span>
        <xsl:call-template name="flags"><xsl:with-param name="names" select="$w"/></xsl:call-template>
      </xsl:when>
      <xsl:otherwise>
        <xsl:call-template name="vu"><xsl:with-param name="v" select="$v"/><xsl:with-param name="u" select="$u"/><xsl:with-param name="shared" select="$shared"/></xsl:call-template>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- The value and unit of an element such as <flux value='..' unit='..' />. -->
  <xsl:template match="*" mode="vu">
    <xsl:param name="w" select="''"/>
    <xsl:param name="shared" select="''"/>
    <xsl:call-template name="value">
      <xsl:with-param name="v" select="@value"/>
      <xsl:with-param name="u" select="@unit"/>
      <xsl:with-param name="w" select="$w"/>
      <xsl:with-param name="shared" select="$shared"/>
    </xsl:call-template>
  </xsl:template>

  <!-- One row of a two-column table. -->
  <xsl:template name="pair">
    <xsl:param name="name"/>
    <xsl:param name="node"/>
    <xsl:param name="w" select="''"/>
    <tr>
      <th><xsl:value-of select="$name"/></th>
      <td><xsl:apply-templates select="$node" mode="vu"><xsl:with-param name="w" select="$w"/></xsl:apply-templates></td>
    </tr>
  </xsl:template>

  <!-- A row of a two-column table with a value and unit given apart. -->
  <xsl:template name="pairvu">
    <xsl:param name="name"/>
    <xsl:param name="v"/>
    <xsl:param name="u" select="''"/>
    <xsl:param name="w" select="''"/>
    <tr>
      <th><xsl:value-of select="$name"/></th>
      <td>
        <xsl:call-template name="value">
          <xsl:with-param name="v" select="$v"/><xsl:with-param name="u" select="$u"/><xsl:with-param name="w" select="$w"/>
        </xsl:call-template>
      </td>
    </tr>
  </xsl:template>

  <!-- An image path as a URL: the characters that would end the path are escaped. -->
  <xsl:template name="url">
    <xsl:param name="t"/>
    <xsl:variable name="n" select="string-length($t)"/>
    <xsl:choose>
      <xsl:when test="$n &gt; 32">
        <xsl:call-template name="url"><xsl:with-param name="t" select="substring($t, 1, floor($n div 2))"/></xsl:call-template>
        <xsl:call-template name="url"><xsl:with-param name="t" select="substring($t, floor($n div 2) + 1)"/></xsl:call-template>
      </xsl:when>
      <xsl:when test="contains($t, '%')">
        <xsl:call-template name="url"><xsl:with-param name="t" select="substring-before($t, '%')"/></xsl:call-template>
        <xsl:text>%25</xsl:text>
        <xsl:call-template name="url"><xsl:with-param name="t" select="substring-after($t, '%')"/></xsl:call-template>
      </xsl:when>
      <xsl:when test="contains($t, '#')">
        <xsl:call-template name="url"><xsl:with-param name="t" select="substring-before($t, '#')"/></xsl:call-template>
        <xsl:text>%23</xsl:text>
        <xsl:call-template name="url"><xsl:with-param name="t" select="substring-after($t, '#')"/></xsl:call-template>
      </xsl:when>
      <xsl:when test="contains($t, '?')">
        <xsl:call-template name="url"><xsl:with-param name="t" select="substring-before($t, '?')"/></xsl:call-template>
        <xsl:text>%3F</xsl:text>
        <xsl:call-template name="url"><xsl:with-param name="t" select="substring-after($t, '?')"/></xsl:call-template>
      </xsl:when>
      <xsl:otherwise><xsl:value-of select="$t"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- The folder part of an image path (up to and with its last "/" or "\"). -->
  <xsl:template name="folder">
    <xsl:param name="t"/>
    <xsl:variable name="slash" select="translate($t, '\', '/')"/>
    <xsl:if test="contains($slash, '/')">
      <xsl:value-of select="substring($t, 1, string-length(substring-before($slash, '/')) + 1)"/>
      <xsl:call-template name="folder"><xsl:with-param name="t" select="substring($t, string-length(substring-before($slash, '/')) + 2)"/></xsl:call-template>
    </xsl:if>
  </xsl:template>

  <xsl:template name="yesno">
    <xsl:param name="b"/>
    <xsl:choose>
      <xsl:when test="$b = 'true'"><xsl:value-of select="$txt.yes"/></xsl:when>
      <xsl:otherwise><xsl:value-of select="$txt.no"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- The average of a flow row with its unit. -->
  <xsl:template name="flowaverage">
    <xsl:param name="type"/>
    <xsl:for-each select="$r/flowtable/flow[@type = $type][1]">
      <xsl:call-template name="vu"><xsl:with-param name="v" select="@average"/><xsl:with-param name="u" select="@aunit"/></xsl:call-template>
    </xsl:for-each>
  </xsl:template>

  <!-- ===================================================================== project and summary -->
  <xsl:template match="projectinfo">
    <div class="masthead">
      <div class="kicker"><xsl:value-of select="$txt.heading"/></div>
      <h1>
        <xsl:choose>
          <xsl:when test="string(@name) != ''"><xsl:call-template name="text"><xsl:with-param name="t" select="@name"/></xsl:call-template></xsl:when>
          <xsl:otherwise><xsl:value-of select="$txt.heading"/></xsl:otherwise>
        </xsl:choose>
      </h1>
      <table class="meta">
        <tr>
          <th><xsl:value-of select="$txt.designer"/></th>
          <td><xsl:call-template name="text"><xsl:with-param name="t" select="@designer"/></xsl:call-template></td>
          <th><xsl:value-of select="$txt.date"/></th>
          <td><xsl:call-template name="text"><xsl:with-param name="t" select="@date"/></xsl:call-template></td>
          <xsl:if test="$r/module/@name != ''">
            <th><xsl:value-of select="$txt.module"/></th>
            <td><xsl:value-of select="$r/module/@name"/></td>
          </xsl:if>
        </tr>
      </table>
    </div>
  </xsl:template>

  <!-- The plant's key figures, always shown whatever the sections chosen. -->
  <xsl:template name="summary">
    <div class="section summary" id="summary">
      <h2><xsl:value-of select="$txt.summary"/></h2>
      <table class="keyfigures">
        <tr>
          <td>
            <div class="kf-label"><xsl:value-of select="$txt.kf.capacity"/></div>
            <div class="kf-value"><xsl:call-template name="flowaverage"><xsl:with-param name="type" select="'filtratenetflow'"/></xsl:call-template></div>
            <div class="kf-note"><xsl:value-of select="$txt.kf.capacity.note"/></div>
          </td>
          <td>
            <div class="kf-label"><xsl:value-of select="$txt.kf.skids"/></div>
            <div class="kf-value">
              <xsl:call-template name="dutystandby">
                <xsl:with-param name="duty"><xsl:call-template name="num"><xsl:with-param name="v" select="$r/skids/@number"/></xsl:call-template></xsl:with-param>
                <xsl:with-param name="standby"><xsl:call-template name="num"><xsl:with-param name="v" select="$r/skids/@backupnumber"/></xsl:call-template></xsl:with-param>
                <xsl:with-param name="kind" select="'skids'"/>
              </xsl:call-template>
            </div>
            <div class="kf-note">
              <xsl:value-of select="$txt.kf.perskid"/>
              <xsl:call-template name="num"><xsl:with-param name="v" select="$r/moduleperskid/@number"/></xsl:call-template>
            </div>
          </td>
          <td>
            <div class="kf-label"><xsl:value-of select="$txt.kf.modules"/></div>
            <div class="kf-value">
              <xsl:call-template name="dutystandby">
                <xsl:with-param name="duty"><xsl:call-template name="num"><xsl:with-param name="v" select="$r/totalmodule/@number"/></xsl:call-template></xsl:with-param>
                <xsl:with-param name="standby"><xsl:call-template name="num"><xsl:with-param name="v" select="$r/totalmodule/@backupnumber"/></xsl:call-template></xsl:with-param>
                <xsl:with-param name="kind" select="'modules'"/>
              </xsl:call-template>
            </div>
            <div class="kf-note"><xsl:value-of select="$r/module/@name"/></div>
          </td>
          <td>
            <div class="kf-label"><xsl:value-of select="$txt.kf.flux"/></div>
            <div class="kf-value">
              <xsl:call-template name="value">
                <xsl:with-param name="v" select="$r/filtrateflux/@valuea"/>
                <xsl:with-param name="u" select="$r/filtrateflux/@unit"/>
                <xsl:with-param name="w" select="' filtratefluxlow filtratefluxhigh '"/>
              </xsl:call-template>
            </div>
            <div class="kf-note"><xsl:value-of select="$txt.kf.flux.note"/></div>
          </td>
        </tr>
        <tr>
          <td>
            <div class="kf-label"><xsl:value-of select="$txt.recovery"/></div>
            <div class="kf-value"><xsl:apply-templates select="$r/recovery" mode="vu"/></div>
          </td>
          <td>
            <div class="kf-label"><xsl:value-of select="$txt.specificenergy.total"/></div>
            <div class="kf-value"><xsl:call-template name="vu"><xsl:with-param name="v" select="$energy.total"/><xsl:with-param name="u" select="$energy.unit"/></xsl:call-template></div>
            <div class="kf-note"><xsl:value-of select="$txt.kf.energy.note"/></div>
          </td>
          <td>
            <div class="kf-label"><xsl:value-of select="$txt.kf.cost"/></div>
            <div class="kf-value"><xsl:apply-templates select="$r/totalcosttable/unitcost" mode="vu"/></div>
            <xsl:choose>
              <xsl:when test="$r/totalcosttable/@knownprice != 'true'">
                <div class="kf-note estimate"><xsl:value-of select="$txt.kf.cost.estimate"/></div>
              </xsl:when>
              <xsl:otherwise><div class="kf-note"><xsl:value-of select="$txt.kf.cost.note"/></div></xsl:otherwise>
            </xsl:choose>
          </td>
          <xsl:choose>
            <xsl:when test="$fired">
              <td class="attention">
                <div class="kf-label"><xsl:value-of select="$txt.warnings"/></div>
                <div class="kf-value"><a href="#warnings"><xsl:value-of select="count($fired)"/></a></div>
                <div class="kf-note"><a href="#warnings"><xsl:value-of select="$txt.kf.warnings.see"/></a></div>
              </td>
            </xsl:when>
            <xsl:otherwise>
              <td class="clear">
                <div class="kf-label"><xsl:value-of select="$txt.warnings"/></div>
                <div class="kf-value"><a href="#warnings"><xsl:value-of select="$txt.none"/></a></div>
                <div class="kf-note"><xsl:value-of select="$txt.kf.warnings.none"/></div>
              </td>
            </xsl:otherwise>
          </xsl:choose>
        </tr>
      </table>
    </div>
  </xsl:template>

  <!-- "6 in duty + 1 standby"; a language sheet may order the words its own way. -->
  <xsl:template name="dutystandby">
    <xsl:param name="duty"/>
    <xsl:param name="standby"/>
    <xsl:param name="kind"/>
    <xsl:value-of select="$duty"/>
    <span class="standby"><xsl:text> + </xsl:text><xsl:value-of select="$standby"/><xsl:text> </xsl:text><xsl:value-of select="$txt.standby"/></span>
  </xsl:template>

  <!-- ===================================================================== warnings -->
  <xsl:template name="warnings">
    <div class="section" id="warnings">
      <h2><xsl:value-of select="$txt.warnings"/></h2>
      <table class="data warnings">
        <xsl:if test="$fired"><tr><th class="num">#</th><th><xsl:value-of select="$txt.warning"/></th><th class="num"><xsl:value-of select="$txt.value"/></th><th class="num"><xsl:value-of select="$txt.limit"/></th></tr></xsl:if>
        <xsl:for-each select="$fired">
          <xsl:variable name="name" select="normalize-space(.)"/>
          <tr class="warning" id="warning-{position()}">
            <td class="num no"><span class="badge"><xsl:value-of select="position()"/></span></td>
            <td><xsl:call-template name="warningtext"><xsl:with-param name="t" select="$name"/></xsl:call-template></td>
            <td class="num">
              <xsl:choose>
                <!-- The feed quality checks compare stored class codes: show the class chosen. -->
                <xsl:when test="$name = 'feedntu' and $r/feedwater/feedntu"><xsl:call-template name="classvalue"><xsl:with-param name="e" select="$r/feedwater/feedntu"/></xsl:call-template></xsl:when>
                <xsl:when test="$name = 'feedtoc' and $r/feedwater/feedtoc"><xsl:call-template name="classvalue"><xsl:with-param name="e" select="$r/feedwater/feedtoc"/></xsl:call-template></xsl:when>
                <xsl:when test="$name = 'feedtss' and $r/feedwater/feedtss"><xsl:call-template name="classvalue"><xsl:with-param name="e" select="$r/feedwater/feedtss"/></xsl:call-template></xsl:when>
                <xsl:otherwise><xsl:call-template name="vu"><xsl:with-param name="v" select="@normal"/><xsl:with-param name="u" select="@unit"/></xsl:call-template></xsl:otherwise>
              </xsl:choose>
            </td>
            <td class="num"><xsl:call-template name="limits"/></td>
          </tr>
        </xsl:for-each>
        <xsl:if test="not($fired)">
          <tr class="nowarning"><td class="num no"></td><td colspan="3"><xsl:value-of select="$txt.nowarnings"/></td></tr>
        </xsl:if>
      </table>
      <xsl:if test="$fired"><p class="legend"><xsl:value-of select="$txt.warnings.legend"/></p></xsl:if>
    </div>
  </xsl:template>

  <!-- The limit a warning was checked against: both sides of a range, only the upper side of a
       check that has no lower limit of its own (the feed quality, the pressures, the CEB flux, the
       filtrate flux and the air scour interval, whose use limits give only an upper value). -->
  <xsl:template name="limits">
    <xsl:variable name="name" select="concat(' ', normalize-space(.), ' ')"/>
    <xsl:choose>
      <xsl:when test="contains(' cebfluxhigh feedntu feedtoc feedtss tmphigh feedpresshigh bwpresshigh gaspresshigh filtratefluxhigh gasfreqexceeded ', $name)">
        <xsl:text>&#8804; </xsl:text>
        <xsl:call-template name="vu"><xsl:with-param name="v" select="@highlimit"/><xsl:with-param name="u" select="@unit"/></xsl:call-template>
      </xsl:when>
      <xsl:when test="$name = ' filtratefluxlow '">
        <xsl:text>&#8805; </xsl:text>
        <xsl:call-template name="vu"><xsl:with-param name="v" select="@lowlimit"/><xsl:with-param name="u" select="@unit"/></xsl:call-template>
      </xsl:when>
      <xsl:otherwise>
        <span class="n"><xsl:call-template name="num"><xsl:with-param name="v" select="@lowlimit"/></xsl:call-template>
        <xsl:text> &#8211; </xsl:text>
        <xsl:call-template name="num"><xsl:with-param name="v" select="@highlimit"/></xsl:call-template></span>
        <xsl:if test="string(@unit) != ''">
          <xsl:text> </xsl:text>
          <span class="unit"><xsl:call-template name="label"><xsl:with-param name="t" select="@unit"/></xsl:call-template></span>
        </xsl:if>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template name="classvalue">
    <xsl:param name="e"/>
    <span class="n"><xsl:call-template name="label"><xsl:with-param name="t" select="$e/@value"/></xsl:call-template></span>
    <xsl:text> </xsl:text>
    <span class="unit"><xsl:value-of select="$e/@unit"/></span>
  </xsl:template>

  <xsl:template name="warningtext">
    <xsl:param name="t"/>
    <xsl:variable name="n" select="string-length($t)"/>
    <xsl:choose>
      <xsl:when test="$t = 'filtratefluxlow'"><xsl:value-of select="$txt.warning.filtratefluxlow"/></xsl:when>
      <xsl:when test="$t = 'filtratefluxhigh'"><xsl:value-of select="$txt.warning.filtratefluxhigh"/></xsl:when>
      <xsl:when test="$t = 'bwfluxlow'"><xsl:value-of select="$txt.warning.bwfluxlow"/></xsl:when>
      <xsl:when test="$t = 'bwfluxhigh'"><xsl:value-of select="$txt.warning.bwfluxhigh"/></xsl:when>
      <xsl:when test="$t = 'cebfluxhigh'"><xsl:value-of select="$txt.warning.cebfluxhigh"/></xsl:when>
      <xsl:when test="$t = 'gasflowlow'"><xsl:value-of select="$txt.warning.gasflowlow"/></xsl:when>
      <xsl:when test="$t = 'gasflowhigh'"><xsl:value-of select="$txt.warning.gasflowhigh"/></xsl:when>
      <xsl:when test="$t = 'ffflowlow'"><xsl:value-of select="$txt.warning.ffflowlow"/></xsl:when>
      <xsl:when test="$t = 'ffflowhigh'"><xsl:value-of select="$txt.warning.ffflowhigh"/></xsl:when>
      <xsl:when test="$t = 'prodpresslow'"><xsl:value-of select="$txt.warning.prodpresslow"/></xsl:when>
      <xsl:when test="$t = 'prodpresshigh'"><xsl:value-of select="$txt.warning.prodpresshigh"/></xsl:when>
      <xsl:when test="$t = 'mintemplow'"><xsl:value-of select="$txt.warning.mintemplow"/></xsl:when>
      <xsl:when test="$t = 'mintemphigh'"><xsl:value-of select="$txt.warning.mintemphigh"/></xsl:when>
      <xsl:when test="$t = 'dgntemplow'"><xsl:value-of select="$txt.warning.dgntemplow"/></xsl:when>
      <xsl:when test="$t = 'dgntemphigh'"><xsl:value-of select="$txt.warning.dgntemphigh"/></xsl:when>
      <xsl:when test="$t = 'feedntu'"><xsl:value-of select="$txt.warning.feedntu"/></xsl:when>
      <xsl:when test="$t = 'feedtoc'"><xsl:value-of select="$txt.warning.feedtoc"/></xsl:when>
      <xsl:when test="$t = 'feedtss'"><xsl:value-of select="$txt.warning.feedtss"/></xsl:when>
      <xsl:when test="$t = 'bwfreqexceeded'"><xsl:value-of select="$txt.warning.bwfreqexceeded"/></xsl:when>
      <xsl:when test="$t = 'bw1durexceeded'"><xsl:value-of select="$txt.warning.bw1durexceeded"/></xsl:when>
      <xsl:when test="$t = 'bw2durexceeded'"><xsl:value-of select="$txt.warning.bw2durexceeded"/></xsl:when>
      <xsl:when test="$t = 'gasfreqexceeded'"><xsl:value-of select="$txt.warning.gasfreqexceeded"/></xsl:when>
      <xsl:when test="$t = 'bleeddurexceeded'"><xsl:value-of select="$txt.warning.bleeddurexceeded"/></xsl:when>
      <xsl:when test="$t = 'airinletdurexceeded'"><xsl:value-of select="$txt.warning.airinletdurexceeded"/></xsl:when>
      <xsl:when test="$t = 'ffdurexceeded'"><xsl:value-of select="$txt.warning.ffdurexceeded"/></xsl:when>
      <xsl:when test="$t = 'valveactdurexceeded'"><xsl:value-of select="$txt.warning.valveactdurexceeded"/></xsl:when>
      <xsl:when test="$t = 'cebsoakdurexceeded'"><xsl:value-of select="$txt.warning.cebsoakdurexceeded"/></xsl:when>
      <xsl:when test="$t = 'cipfrqexceeded'"><xsl:value-of select="$txt.warning.cipfrqexceeded"/></xsl:when>
      <xsl:when test="$t = 'cipdurexceeded'"><xsl:value-of select="$txt.warning.cipdurexceeded"/></xsl:when>
      <xsl:when test="$t = 'cipflowlow'"><xsl:value-of select="$txt.warning.cipflowlow"/></xsl:when>
      <xsl:when test="$t = 'cipflowhigh'"><xsl:value-of select="$txt.warning.cipflowhigh"/></xsl:when>
      <xsl:when test="$t = 'tmphigh'"><xsl:value-of select="$txt.warning.tmphigh"/></xsl:when>
      <xsl:when test="$t = 'feedpresshigh'"><xsl:value-of select="$txt.warning.feedpresshigh"/></xsl:when>
      <xsl:when test="$t = 'bwpresshigh'"><xsl:value-of select="$txt.warning.bwpresshigh"/></xsl:when>
      <xsl:when test="$t = 'gaspresshigh'"><xsl:value-of select="$txt.warning.gaspresshigh"/></xsl:when>
      <xsl:when test="$n &gt; 3 and substring($t, $n - 2) = 'low'">
        <xsl:call-template name="valvesizewarning">
          <xsl:with-param name="name"><xsl:call-template name="valvename"><xsl:with-param name="t" select="substring($t, 1, $n - 3)"/></xsl:call-template></xsl:with-param>
          <xsl:with-param name="high" select="false()"/>
        </xsl:call-template>
      </xsl:when>
      <xsl:when test="$n &gt; 4 and substring($t, $n - 3) = 'high'">
        <xsl:call-template name="valvesizewarning">
          <xsl:with-param name="name"><xsl:call-template name="valvename"><xsl:with-param name="t" select="substring($t, 1, $n - 4)"/></xsl:call-template></xsl:with-param>
          <xsl:with-param name="high" select="true()"/>
        </xsl:call-template>
      </xsl:when>
      <xsl:otherwise><xsl:value-of select="$t"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- ===================================================================== diagrams -->
  <!-- The first image as named, or with Chinese labels ("cn_" before its name) in a Chinese page;
       the overview as named. Under them, what the file tells that the images do not draw. -->
  <xsl:template name="diagrams">
    <xsl:variable name="first" select="string($r/pfdimgpath/@url)"/>
    <xsl:variable name="folder"><xsl:call-template name="folder"><xsl:with-param name="t" select="$first"/></xsl:call-template></xsl:variable>
    <xsl:variable name="name" select="substring($first, string-length($folder) + 1)"/>
    <div class="section diagrams" id="diagrams">
      <h2><xsl:value-of select="$txt.pfd"/></h2>
      <div class="figure detail">
        <img>
          <xsl:attribute name="src">
            <xsl:call-template name="url">
              <xsl:with-param name="t">
                <xsl:choose>
                  <xsl:when test="$lang.chinese = 'true'"><xsl:value-of select="concat($folder, 'cn_', $name)"/></xsl:when>
                  <xsl:otherwise><xsl:value-of select="$first"/></xsl:otherwise>
                </xsl:choose>
              </xsl:with-param>
            </xsl:call-template>
          </xsl:attribute>
          <xsl:attribute name="alt"><xsl:value-of select="$txt.pfd"/></xsl:attribute>
        </img>
        <xsl:call-template name="diagramfacts"/>
        <xsl:call-template name="notdrawn">
          <xsl:with-param name="cebacid" select="$ceb.acidrows and not(contains($name, 'cebacd_'))"/>
          <xsl:with-param name="coagulant" select="false()"/>
        </xsl:call-template>
      </div>
    </div>
    <div class="section diagrams">
      <h3><xsl:value-of select="$txt.pfd.overview"/></h3>
      <div class="figure overview">
        <img>
          <xsl:attribute name="src"><xsl:call-template name="url"><xsl:with-param name="t" select="$r/pfd1imgpath/@url"/></xsl:call-template></xsl:attribute>
          <xsl:attribute name="alt"><xsl:value-of select="$txt.pfd.overview"/></xsl:attribute>
        </img>
        <xsl:call-template name="notdrawn">
          <xsl:with-param name="cebacid" select="false()"/>
          <xsl:with-param name="coagulant" select="true()"/>
        </xsl:call-template>
      </div>
    </div>
  </xsl:template>

  <!-- Skids and the main flows beside the diagram. -->
  <xsl:template name="diagramfacts">
    <table class="facts">
      <tr>
        <td>
          <div class="fact-label"><xsl:value-of select="$txt.pfd.skids"/></div>
          <div class="fact-value">
            <xsl:call-template name="dutystandby">
              <xsl:with-param name="duty"><xsl:call-template name="num"><xsl:with-param name="v" select="$r/skids/@number"/></xsl:call-template></xsl:with-param>
              <xsl:with-param name="standby"><xsl:call-template name="num"><xsl:with-param name="v" select="$r/skids/@backupnumber"/></xsl:call-template></xsl:with-param>
              <xsl:with-param name="kind" select="'skids'"/>
            </xsl:call-template>
          </div>
        </td>
        <td>
          <div class="fact-label"><xsl:value-of select="$txt.flowname.feedflow"/></div>
          <div class="fact-value"><xsl:call-template name="flowaverage"><xsl:with-param name="type" select="'feedflow'"/></xsl:call-template></div>
        </td>
        <td>
          <div class="fact-label"><xsl:value-of select="$txt.flowname.filtratenetflow"/></div>
          <div class="fact-value"><xsl:call-template name="flowaverage"><xsl:with-param name="type" select="'filtratenetflow'"/></xsl:call-template></div>
        </td>
        <td>
          <div class="fact-label"><xsl:value-of select="$txt.flowname.totalwasteflow"/></div>
          <div class="fact-value"><xsl:call-template name="flowaverage"><xsl:with-param name="type" select="'totalwasteflow'"/></xsl:call-template></div>
        </td>
      </tr>
    </table>
  </xsl:template>

  <!-- Chemicals of this design that no image name tells apart: the feed acid always, the acid of a
       CEB whose image shows other chemicals, and the coagulant of the overview. -->
  <xsl:template name="notdrawn">
    <xsl:param name="cebacid"/>
    <xsl:param name="coagulant"/>
    <xsl:variable name="c" select="$r/chemicaltable/chemical"/>
    <xsl:variable name="items" select="$c[@type = 'feedacid'] | $c[$cebacid and @type = 'cebacid'] | $c[$coagulant and @type = 'feedcoagulant']"/>
    <xsl:variable name="cebacidonly" select="$cebacid and not($c[@type = 'cebacid'])"/>
    <xsl:if test="$items or $cebacidonly">
      <div class="notdrawn">
        <xsl:value-of select="$txt.pfd.notdrawn"/>
        <xsl:for-each select="$items">
          <xsl:if test="position() &gt; 1"><xsl:value-of select="$txt.listseparator"/></xsl:if>
          <xsl:text> </xsl:text>
          <strong><xsl:call-template name="chemicalname"><xsl:with-param name="t" select="@type"/></xsl:call-template></strong>
          <xsl:text> (</xsl:text>
          <xsl:value-of select="@name"/>
          <xsl:text>, </xsl:text>
          <xsl:call-template name="vu"><xsl:with-param name="v" select="dosage/@value"/><xsl:with-param name="u" select="dosage/@unit"/></xsl:call-template>
          <xsl:text>)</xsl:text>
        </xsl:for-each>
        <xsl:if test="$cebacidonly">
          <xsl:if test="$items"><xsl:value-of select="$txt.listseparator"/></xsl:if>
          <xsl:text> </xsl:text>
          <strong><xsl:value-of select="$txt.chemicalname.cebacid"/></strong>
        </xsl:if>
      </div>
    </xsl:if>
  </xsl:template>

  <!-- ===================================================================== feed and product water -->
  <xsl:template name="waterclass">
    <xsl:param name="c"/>
    <xsl:choose>
      <xsl:when test="$c = 0"><xsl:value-of select="$txt.waterclass.waste"/></xsl:when>
      <xsl:when test="$c = 1"><xsl:value-of select="$txt.waterclass.surfaceturbid"/></xsl:when>
      <xsl:when test="$c = 2"><xsl:value-of select="$txt.waterclass.surfaceclear"/></xsl:when>
      <xsl:when test="$c = 3"><xsl:value-of select="$txt.waterclass.sea"/></xsl:when>
      <xsl:when test="$c = 4"><xsl:value-of select="$txt.waterclass.pretreated"/></xsl:when>
      <xsl:when test="$c = 5"><xsl:value-of select="$txt.waterclass.municipal"/></xsl:when>
      <xsl:when test="$c = 6"><xsl:value-of select="$txt.waterclass.ground"/></xsl:when>
      <xsl:otherwise><xsl:value-of select="$c"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template match="feedwater">
    <div class="column">
      <h2><xsl:value-of select="$txt.feedwater"/></h2>
      <table class="pairs">
        <tr><th><xsl:value-of select="$txt.watertype"/></th><td><xsl:call-template name="waterclass"><xsl:with-param name="c" select="@type"/></xsl:call-template></td></tr>
        <xsl:call-template name="pairvu">
          <xsl:with-param name="name" select="$txt.temp.min"/>
          <xsl:with-param name="v" select="feedtemperature/@minvalue"/><xsl:with-param name="u" select="feedtemperature/@unit"/>
          <xsl:with-param name="w" select="' mintemplow mintemphigh '"/>
        </xsl:call-template>
        <xsl:call-template name="pairvu">
          <xsl:with-param name="name" select="$txt.temp.design"/>
          <xsl:with-param name="v" select="feedtemperature/@avgvalue"/><xsl:with-param name="u" select="feedtemperature/@unit"/>
          <xsl:with-param name="w" select="' dgntemplow dgntemphigh '"/>
        </xsl:call-template>
        <xsl:call-template name="quality"><xsl:with-param name="name" select="$txt.turbidity"/><xsl:with-param name="e" select="feedntu"/><xsl:with-param name="w" select="' feedntu '"/></xsl:call-template>
        <xsl:call-template name="quality"><xsl:with-param name="name" select="$txt.toc"/><xsl:with-param name="e" select="feedtoc"/><xsl:with-param name="w" select="' feedtoc '"/></xsl:call-template>
        <xsl:call-template name="quality"><xsl:with-param name="name" select="$txt.tss"/><xsl:with-param name="e" select="feedtss"/><xsl:with-param name="w" select="' feedtss '"/></xsl:call-template>
      </table>
    </div>
  </xsl:template>

  <xsl:template match="designbasis">
    <xsl:if test="string(.) != ''">
      <h3><xsl:value-of select="$txt.designbasis"/></h3>
      <div class="basis"><xsl:call-template name="text"><xsl:with-param name="t" select="string(.)"/></xsl:call-template></div>
    </xsl:if>
  </xsl:template>

  <!-- A water-quality class: "0" means the value is not known. -->
  <xsl:template name="quality">
    <xsl:param name="name"/>
    <xsl:param name="e"/>
    <xsl:param name="w"/>
    <tr>
      <th><xsl:value-of select="$name"/></th>
      <td>
        <xsl:choose>
          <xsl:when test="$e/@value = '0'"><xsl:value-of select="$txt.notknown"/></xsl:when>
          <xsl:when test="$fired[contains($w, concat(' ', normalize-space(.), ' '))]">
            <span class="warned"><xsl:call-template name="classvalue"><xsl:with-param name="e" select="$e"/></xsl:call-template></span>
            <xsl:call-template name="flags"><xsl:with-param name="names" select="$w"/></xsl:call-template>
          </xsl:when>
          <xsl:otherwise><xsl:call-template name="classvalue"><xsl:with-param name="e" select="$e"/></xsl:call-template></xsl:otherwise>
        </xsl:choose>
      </td>
    </tr>
  </xsl:template>

  <xsl:template match="productwater">
    <div class="column">
      <h2><xsl:value-of select="$txt.productwater"/></h2>
      <table class="pairs">
        <tr><th><xsl:value-of select="$txt.turbidity"/></th><td><xsl:call-template name="classvalue"><xsl:with-param name="e" select="prodntu"/></xsl:call-template></td></tr>
        <tr><th><xsl:value-of select="$txt.sdi"/></th><td><xsl:call-template name="classvalue"><xsl:with-param name="e" select="prodsdi"/></xsl:call-template></td></tr>
      </table>
    </div>
  </xsl:template>

  <!-- ===================================================================== system -->
  <xsl:template match="systeminfo">
    <div class="section">
      <h2><xsl:value-of select="$txt.system"/></h2>
      <div class="columns">
        <div class="column">
          <table class="pairs">
            <tr>
              <th><xsl:value-of select="$txt.designmode"/></th>
              <td>
                <xsl:choose>
                  <xsl:when test="$constantpressure"><xsl:value-of select="$txt.constantpressure"/></xsl:when>
                  <xsl:otherwise><xsl:value-of select="$txt.constantflux"/></xsl:otherwise>
                </xsl:choose>
              </td>
            </tr>
            <tr>
              <th><xsl:value-of select="$txt.filtrationmode"/></th>
              <td>
                <xsl:choose>
                  <xsl:when test="$r/filtratemode/@value = 1"><xsl:value-of select="$txt.crossflow"/></xsl:when>
                  <xsl:otherwise><xsl:value-of select="$txt.fullflow"/></xsl:otherwise>
                </xsl:choose>
              </td>
            </tr>
            <tr><th><xsl:value-of select="$txt.largesystem"/></th><td><xsl:call-template name="yesno"><xsl:with-param name="b" select="@blargesystem"/></xsl:call-template></td></tr>
            <xsl:call-template name="pairvu"><xsl:with-param name="name" select="$txt.skids"/><xsl:with-param name="v" select="$r/skids/@number"/></xsl:call-template>
            <xsl:call-template name="pairvu"><xsl:with-param name="name" select="$txt.skids.standby"/><xsl:with-param name="v" select="$r/skids/@backupnumber"/></xsl:call-template>
            <xsl:call-template name="pairvu"><xsl:with-param name="name" select="$txt.modulesperskid"/><xsl:with-param name="v" select="$r/moduleperskid/@number"/></xsl:call-template>
            <xsl:call-template name="pairvu"><xsl:with-param name="name" select="$txt.modules"/><xsl:with-param name="v" select="$r/totalmodule/@number"/></xsl:call-template>
            <xsl:call-template name="pairvu"><xsl:with-param name="name" select="$txt.modules.standby"/><xsl:with-param name="v" select="$r/totalmodule/@backupnumber"/></xsl:call-template>
            <xsl:call-template name="pair"><xsl:with-param name="name" select="$txt.skidflow"/><xsl:with-param name="node" select="$r/perskidproductflow"/></xsl:call-template>
            <tr><th><xsl:value-of select="$txt.chemstorage"/></th><td><xsl:call-template name="vu"><xsl:with-param name="v" select="$r/chemstorage/@days"/><xsl:with-param name="u" select="$r/chemstorage/@unit"/></xsl:call-template></td></tr>
          </table>
        </div>
        <div class="column">
          <table class="pairs">
            <xsl:call-template name="pairvu">
              <xsl:with-param name="name" select="$txt.flux.design"/>
              <xsl:with-param name="v" select="$r/filtrateflux/@valuea"/><xsl:with-param name="u" select="$r/filtrateflux/@unit"/>
              <xsl:with-param name="w" select="' filtratefluxlow filtratefluxhigh '"/>
            </xsl:call-template>
            <xsl:if test="$constantpressure">
              <xsl:call-template name="pairvu"><xsl:with-param name="name" select="$txt.flux.min"/><xsl:with-param name="v" select="$r/filtrateflux/@valuem"/><xsl:with-param name="u" select="$r/filtrateflux/@unit"/></xsl:call-template>
            </xsl:if>
            <xsl:if test="$cip">
              <xsl:call-template name="pairvu"><xsl:with-param name="name" select="$txt.cipflux.design"/><xsl:with-param name="v" select="$r/filtratefluxdurcip/@valuea"/><xsl:with-param name="u" select="$r/filtratefluxdurcip/@unit"/></xsl:call-template>
              <xsl:if test="$constantpressure">
                <xsl:call-template name="pairvu"><xsl:with-param name="name" select="$txt.cipflux.min"/><xsl:with-param name="v" select="$r/filtratefluxdurcip/@valuem"/><xsl:with-param name="u" select="$r/filtratefluxdurcip/@unit"/></xsl:call-template>
              </xsl:if>
            </xsl:if>
            <xsl:call-template name="pair"><xsl:with-param name="name" select="$txt.recovery"/><xsl:with-param name="node" select="$r/recovery"/></xsl:call-template>
            <xsl:call-template name="pairvu">
              <xsl:with-param name="name" select="$txt.tmp.design"/>
              <xsl:with-param name="v" select="$r/initialtmp/@valuea"/><xsl:with-param name="u" select="$r/initialtmp/@unit"/>
              <xsl:with-param name="w" select="' tmphigh '"/>
            </xsl:call-template>
            <xsl:call-template name="pairvu"><xsl:with-param name="name" select="$txt.tmp.min"/><xsl:with-param name="v" select="$r/initialtmp/@valuem"/><xsl:with-param name="u" select="$r/initialtmp/@unit"/></xsl:call-template>
            <xsl:call-template name="pair"><xsl:with-param name="name" select="$txt.outletpressure"/><xsl:with-param name="node" select="$r/productpressure"/><xsl:with-param name="w" select="' prodpresslow prodpresshigh '"/></xsl:call-template>
          </table>
        </div>
      </div>
      <div class="columns">
        <xsl:apply-templates select="$r/module"/>
        <xsl:apply-templates select="$r/strainer"/>
      </div>
    </div>
  </xsl:template>

  <!-- Each dimension in two units on one row. -->
  <xsl:template match="module">
    <div class="column">
      <h3><xsl:value-of select="$txt.module"/><xsl:text> </xsl:text><xsl:value-of select="@name"/></h3>
      <table class="pairs">
        <tr><th><xsl:value-of select="$txt.area"/></th><td><xsl:call-template name="twounits"><xsl:with-param name="e" select="area"/></xsl:call-template></td></tr>
        <tr><th><xsl:value-of select="$txt.length"/></th><td><xsl:call-template name="twounits"><xsl:with-param name="e" select="length"/></xsl:call-template></td></tr>
        <tr><th><xsl:value-of select="$txt.volume"/></th><td><xsl:call-template name="twounits"><xsl:with-param name="e" select="cubage"/></xsl:call-template></td></tr>
      </table>
    </div>
  </xsl:template>

  <xsl:template name="twounits">
    <xsl:param name="e"/>
    <xsl:apply-templates select="$e[1]" mode="vu"/>
    <xsl:if test="$e[2]">
      <xsl:text> (</xsl:text><xsl:apply-templates select="$e[2]" mode="vu"/><xsl:text>)</xsl:text>
    </xsl:if>
  </xsl:template>

  <xsl:template match="strainer">
    <div class="column">
      <h3><xsl:value-of select="$txt.strainer"/></h3>
      <table class="pairs">
        <xsl:call-template name="pair"><xsl:with-param name="name" select="$txt.recovery"/><xsl:with-param name="node" select="recovery"/></xsl:call-template>
        <xsl:call-template name="pair"><xsl:with-param name="name" select="$txt.poresize"/><xsl:with-param name="node" select="poresize"/></xsl:call-template>
      </table>
    </div>
  </xsl:template>

  <!-- ===================================================================== backwash, CEB, CIP -->
  <xsl:template match="backwash">
    <div class="section">
      <h2><xsl:value-of select="$txt.backwash"/></h2>
      <div class="columns">
        <div class="column">
          <table class="pairs">
            <tr>
              <th><xsl:value-of select="$txt.bwwater"/></th>
              <td>
                <xsl:choose>
                  <xsl:when test="@watertype = 1"><xsl:value-of select="$txt.roconcentrate"/></xsl:when>
                  <xsl:when test="@watertype = 2"><xsl:value-of select="$txt.ropermeate"/></xsl:when>
                  <xsl:otherwise><xsl:value-of select="$txt.uffiltrate"/></xsl:otherwise>
                </xsl:choose>
              </td>
            </tr>
            <tr>
              <th><xsl:value-of select="$txt.ffwater"/></th>
              <td>
                <xsl:choose>
                  <xsl:when test="@ffwithfiltratewater = 1"><xsl:value-of select="$txt.uffiltrate"/></xsl:when>
                  <xsl:when test="@ffwithfiltratewater = 2"><xsl:value-of select="$txt.othersource"/></xsl:when>
                  <xsl:otherwise><xsl:value-of select="$txt.feedwater"/></xsl:otherwise>
                </xsl:choose>
              </td>
            </tr>
            <tr>
              <th><xsl:value-of select="$txt.oxidantdosing"/></th>
              <td>
                <xsl:choose>
                  <xsl:when test="@oxdloc = 'atsource'"><xsl:value-of select="$txt.atsource"/></xsl:when>
                  <xsl:otherwise><xsl:value-of select="$txt.inbwwater"/></xsl:otherwise>
                </xsl:choose>
              </td>
            </tr>
            <xsl:call-template name="pairvu"><xsl:with-param name="name" select="$txt.bwrepeats"/><xsl:with-param name="v" select="bwrepeatetime/@value"/></xsl:call-template>
            <xsl:call-template name="pairvu"><xsl:with-param name="name" select="$txt.bwskids"/><xsl:with-param name="v" select="bwskid/@value"/></xsl:call-template>
          </table>
        </div>
        <div class="column">
          <table class="pairs">
            <xsl:call-template name="pair"><xsl:with-param name="name" select="$txt.bwflux"/><xsl:with-param name="node" select="flux"/><xsl:with-param name="w" select="' bwfluxlow bwfluxhigh '"/></xsl:call-template>
            <xsl:call-template name="pair"><xsl:with-param name="name" select="$txt.airflow"/><xsl:with-param name="node" select="airflow"/><xsl:with-param name="w" select="' gasflowlow gasflowhigh '"/></xsl:call-template>
            <xsl:call-template name="pair"><xsl:with-param name="name" select="$txt.ffflow"/><xsl:with-param name="node" select="ffflow"/><xsl:with-param name="w" select="' ffflowlow ffflowhigh '"/></xsl:call-template>
            <xsl:call-template name="pair"><xsl:with-param name="name" select="$txt.bwinterval"/><xsl:with-param name="node" select="bwfreq"/><xsl:with-param name="w" select="' bwfreqexceeded '"/></xsl:call-template>
            <xsl:call-template name="pair"><xsl:with-param name="name" select="$txt.airinterval"/><xsl:with-param name="node" select="airfreq"/><xsl:with-param name="w" select="' gasfreqexceeded '"/></xsl:call-template>
          </table>
        </div>
      </div>
      <h3><xsl:value-of select="$txt.bwsteps"/></h3>
      <table class="data">
        <tr>
          <th class="num"><xsl:value-of select="$txt.step.airinlet"/></th><th class="num"><xsl:value-of select="$txt.step.bleed"/></th><th class="num"><xsl:value-of select="$txt.step.bw1"/></th><th class="num"><xsl:value-of select="$txt.step.bw2"/></th><th class="num"><xsl:value-of select="$txt.step.ff"/></th><th class="num"><xsl:value-of select="$txt.step.valveaction"/></th>
        </tr>
        <tr>
          <xsl:apply-templates select="duration/@airinlet" mode="duration"><xsl:with-param name="w" select="' airinletdurexceeded '"/></xsl:apply-templates>
          <xsl:apply-templates select="duration/@bleeding" mode="duration"><xsl:with-param name="w" select="' bleeddurexceeded '"/></xsl:apply-templates>
          <xsl:apply-templates select="duration/@bw1" mode="duration"><xsl:with-param name="w" select="' bw1durexceeded '"/></xsl:apply-templates>
          <xsl:apply-templates select="duration/@bw2" mode="duration"><xsl:with-param name="w" select="' bw2durexceeded '"/></xsl:apply-templates>
          <xsl:apply-templates select="duration/@ff" mode="duration"><xsl:with-param name="w" select="' ffdurexceeded '"/></xsl:apply-templates>
          <xsl:apply-templates select="duration/@valveact" mode="duration"><xsl:with-param name="w" select="' valveactdurexceeded '"/></xsl:apply-templates>
        </tr>
      </table>
    </div>
  </xsl:template>

  <xsl:template match="@*" mode="duration">
    <xsl:param name="w"/>
    <td class="num"><xsl:call-template name="value"><xsl:with-param name="v" select="."/><xsl:with-param name="u" select="../@unit"/><xsl:with-param name="w" select="$w"/></xsl:call-template></td>
  </xsl:template>

  <xsl:template match="ceb">
    <div class="column">
      <h2><xsl:value-of select="$txt.ceb"/></h2>
      <table class="pairs">
        <tr>
          <th><xsl:value-of select="$txt.cebchemicals"/></th>
          <td>
            <xsl:choose>
              <xsl:when test="$ceb.acid and $ceb.alk"><xsl:value-of select="$txt.acidandalkali"/></xsl:when>
              <xsl:when test="$ceb.acid"><xsl:value-of select="$txt.acid"/></xsl:when>
              <xsl:otherwise><xsl:value-of select="$txt.alkali"/></xsl:otherwise>
            </xsl:choose>
          </td>
        </tr>
        <xsl:call-template name="pair"><xsl:with-param name="name" select="$txt.cebflux"/><xsl:with-param name="node" select="flux"/><xsl:with-param name="w" select="' cebfluxhigh '"/></xsl:call-template>
        <xsl:if test="$ceb.alk">
          <xsl:call-template name="pair"><xsl:with-param name="name" select="$txt.alkinterval"/><xsl:with-param name="node" select="alkfreq"/></xsl:call-template>
        </xsl:if>
        <xsl:if test="$ceb.acid">
          <xsl:call-template name="pair"><xsl:with-param name="name" select="$txt.acdinterval"/><xsl:with-param name="node" select="acdfreq"/></xsl:call-template>
        </xsl:if>
        <xsl:call-template name="pair"><xsl:with-param name="name" select="$txt.dosingtime"/><xsl:with-param name="node" select="dosingduration"/></xsl:call-template>
        <xsl:call-template name="pair"><xsl:with-param name="name" select="$txt.soaktime"/><xsl:with-param name="node" select="soakduration"/><xsl:with-param name="w" select="' cebsoakdurexceeded '"/></xsl:call-template>
      </table>
    </div>
  </xsl:template>

  <xsl:template match="cip">
    <div class="column">
      <h2><xsl:value-of select="$txt.cip"/></h2>
      <table class="pairs">
        <tr>
          <th><xsl:value-of select="$txt.cipchemicals"/></th>
          <td>
            <xsl:choose>
              <xsl:when test="@acid = 'true' and @alk = 'true'"><xsl:value-of select="$txt.acidandalkali"/></xsl:when>
              <xsl:when test="@acid = 'true'"><xsl:value-of select="$txt.acid"/></xsl:when>
              <xsl:otherwise><xsl:value-of select="$txt.alkali"/></xsl:otherwise>
            </xsl:choose>
          </td>
        </tr>
        <xsl:call-template name="pair"><xsl:with-param name="name" select="$txt.cipinterval"/><xsl:with-param name="node" select="cipfreq"/><xsl:with-param name="w" select="' cipfrqexceeded '"/></xsl:call-template>
        <xsl:call-template name="pair"><xsl:with-param name="name" select="$txt.cleanflow"/><xsl:with-param name="node" select="cleanflow"/><xsl:with-param name="w" select="' cipflowlow cipflowhigh '"/></xsl:call-template>
        <xsl:call-template name="pair"><xsl:with-param name="name" select="$txt.cleantime"/><xsl:with-param name="node" select="cleanduration"/><xsl:with-param name="w" select="' cipdurexceeded '"/></xsl:call-template>
        <xsl:call-template name="pairvu"><xsl:with-param name="name" select="$txt.cipreuses"/><xsl:with-param name="v" select="reusetime/@value"/></xsl:call-template>
        <xsl:call-template name="pairvu"><xsl:with-param name="name" select="$txt.cipskids"/><xsl:with-param name="v" select="cleanskid/@value"/></xsl:call-template>
      </table>
    </div>
  </xsl:template>

  <!-- ===================================================================== tables -->
  <xsl:template name="flowname">
    <xsl:param name="t"/>
    <xsl:choose>
      <xsl:when test="$t = 'feedflow'"><xsl:value-of select="$txt.flowname.feedflow"/></xsl:when>
      <xsl:when test="$t = 'feednetflow'"><xsl:value-of select="$txt.flowname.feednetflow"/></xsl:when>
      <xsl:when test="$t = 'filtrategrossflow'"><xsl:value-of select="$txt.flowname.filtrategrossflow"/></xsl:when>
      <xsl:when test="$t = 'filtratenetflow'"><xsl:value-of select="$txt.flowname.filtratenetflow"/></xsl:when>
      <xsl:when test="$t = 'totalwasteflow'"><xsl:value-of select="$txt.flowname.totalwasteflow"/></xsl:when>
      <xsl:when test="$t = 'bwwasteflow'"><xsl:value-of select="$txt.flowname.bwwasteflow"/></xsl:when>
      <xsl:when test="$t = 'ffwasteflow'"><xsl:value-of select="$txt.flowname.ffwasteflow"/></xsl:when>
      <xsl:when test="$t = 'cebwasteflow'"><xsl:value-of select="$txt.flowname.cebwasteflow"/></xsl:when>
      <xsl:when test="$t = 'cipwasteflow'"><xsl:value-of select="$txt.flowname.cipwasteflow"/></xsl:when>
      <xsl:when test="$t = 'crossflow'"><xsl:value-of select="$txt.flowname.crossflow"/></xsl:when>
      <xsl:when test="$t = 'airflow'"><xsl:value-of select="$txt.flowname.airflow"/></xsl:when>
      <xsl:otherwise><xsl:value-of select="$t"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template match="flowtable">
    <div class="section">
      <h2><xsl:value-of select="$txt.flows"/></h2>
      <table class="data">
        <tr><th><xsl:value-of select="$txt.stream"/></th><th class="num"><xsl:value-of select="$txt.minimum"/></th><th class="num"><xsl:value-of select="$txt.maximum"/></th><th class="num"><xsl:value-of select="$txt.average"/></th></tr>
        <xsl:for-each select="flow">
          <tr>
            <td><xsl:call-template name="flowname"><xsl:with-param name="t" select="@type"/></xsl:call-template></td>
            <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="@minimum"/><xsl:with-param name="u" select="@unit"/></xsl:call-template></td>
            <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="@maximum"/><xsl:with-param name="u" select="@unit"/></xsl:call-template></td>
            <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="@average"/><xsl:with-param name="u" select="@aunit"/></xsl:call-template></td>
          </tr>
        </xsl:for-each>
      </table>
    </div>
  </xsl:template>

  <xsl:template name="tankname">
    <xsl:param name="t"/>
    <xsl:choose>
      <xsl:when test="$t = 'oxdtank'"><xsl:value-of select="$txt.tankname.oxdtank"/></xsl:when>
      <xsl:when test="$t = 'cebacdtank'"><xsl:value-of select="$txt.tankname.cebacdtank"/></xsl:when>
      <xsl:when test="$t = 'cebalktank'"><xsl:value-of select="$txt.tankname.cebalktank"/></xsl:when>
      <xsl:when test="$t = 'ceboxdtank'"><xsl:value-of select="$txt.tankname.ceboxdtank"/></xsl:when>
      <xsl:when test="$t = 'ciptank'"><xsl:value-of select="$txt.tankname.ciptank"/></xsl:when>
      <xsl:when test="$t = 'ufpermeatetank'"><xsl:value-of select="$txt.tankname.ufpermeatetank"/></xsl:when>
      <xsl:otherwise><xsl:value-of select="$t"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template match="tanktable">
    <div class="section">
      <h2><xsl:value-of select="$txt.tanks"/></h2>
      <table class="data narrow">
        <tr><th><xsl:value-of select="$txt.tank"/></th><th class="num"><xsl:value-of select="$txt.number"/></th><th class="num"><xsl:value-of select="$txt.volume"/></th></tr>
        <xsl:for-each select="tank">
          <tr>
            <td><xsl:call-template name="tankname"><xsl:with-param name="t" select="@type"/></xsl:call-template></td>
            <td class="num"><xsl:call-template name="num"><xsl:with-param name="v" select="@amount"/></xsl:call-template></td>
            <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="@cubage"/><xsl:with-param name="u" select="@unit"/></xsl:call-template></td>
          </tr>
        </xsl:for-each>
        <xsl:if test="not(tank)"><tr><td colspan="3"><xsl:value-of select="$txt.notanks"/></td></tr></xsl:if>
      </table>
    </div>
  </xsl:template>

  <xsl:template name="valvename">
    <xsl:param name="t"/>
    <xsl:choose>
      <xsl:when test="$t = 'feedvalve'"><xsl:value-of select="$txt.valvename.feedvalve"/></xsl:when>
      <xsl:when test="$t = 'permeatevalve'"><xsl:value-of select="$txt.valvename.permeatevalve"/></xsl:when>
      <xsl:when test="$t = 'bwvalve'"><xsl:value-of select="$txt.valvename.bwvalve"/></xsl:when>
      <xsl:when test="$t = 'bwcontvalve'"><xsl:value-of select="$txt.valvename.bwcontvalve"/></xsl:when>
      <xsl:when test="$t = 'ffvalve'"><xsl:value-of select="$txt.valvename.ffvalve"/></xsl:when>
      <xsl:when test="$t = 'ffcontvalve'"><xsl:value-of select="$txt.valvename.ffcontvalve"/></xsl:when>
      <xsl:when test="$t = 'airvalve'"><xsl:value-of select="$txt.valvename.airvalve"/></xsl:when>
      <xsl:otherwise><xsl:value-of select="$t"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template match="valvetable">
    <xsl:variable name="u.velocity"><xsl:call-template name="sharedunit"><xsl:with-param name="units" select="valve/velocity/@unit"/></xsl:call-template></xsl:variable>
    <xsl:variable name="u.size"><xsl:call-template name="sharedunit"><xsl:with-param name="units" select="valve/size[1]/@unit"/></xsl:call-template></xsl:variable>
    <div class="section">
      <h2><xsl:value-of select="$txt.valves"/></h2>
      <table class="data">
        <tr>
          <th><xsl:value-of select="$txt.valve"/></th>
          <xsl:call-template name="colhead"><xsl:with-param name="title" select="$txt.number"/></xsl:call-template>
          <xsl:call-template name="colhead"><xsl:with-param name="title" select="$txt.class"/></xsl:call-template>
          <xsl:call-template name="colhead"><xsl:with-param name="title" select="$txt.velocity"/><xsl:with-param name="unit" select="$u.velocity"/></xsl:call-template>
          <xsl:call-template name="colhead"><xsl:with-param name="title" select="$txt.pipesize"/><xsl:with-param name="unit" select="$u.size"/></xsl:call-template>
          <xsl:call-template name="colhead"><xsl:with-param name="title" select="$txt.nominalsize"/></xsl:call-template>
        </tr>
        <xsl:for-each select="valve">
          <tr>
            <td><xsl:call-template name="valvename"><xsl:with-param name="t" select="@type"/></xsl:call-template></td>
            <td class="num"><xsl:call-template name="num"><xsl:with-param name="v" select="@amount"/></xsl:call-template></td>
            <td class="num"><xsl:call-template name="num"><xsl:with-param name="v" select="@class"/></xsl:call-template></td>
            <td class="num"><xsl:apply-templates select="velocity" mode="vu"><xsl:with-param name="shared" select="$u.velocity"/></xsl:apply-templates></td>
            <td class="num">
              <xsl:apply-templates select="size[1]" mode="vu">
                <xsl:with-param name="w" select="concat(' ', @type, 'low ', @type, 'high ')"/>
                <xsl:with-param name="shared" select="$u.size"/>
              </xsl:apply-templates>
            </td>
            <td class="num">
              <xsl:choose>
                <xsl:when test="string(size[2]/@value) != ''"><xsl:apply-templates select="size[2]" mode="vu"/></xsl:when>
                <xsl:otherwise>&#8211;</xsl:otherwise>
              </xsl:choose>
            </td>
          </tr>
        </xsl:for-each>
      </table>
    </div>
  </xsl:template>

  <xsl:template name="chemicalname">
    <xsl:param name="t"/>
    <xsl:choose>
      <xsl:when test="$t = 'feedacid' or $t = 'feedacidcost'"><xsl:value-of select="$txt.chemicalname.feedacid"/></xsl:when>
      <xsl:when test="$t = 'feedcoagulant' or $t = 'feedcoagulantcost'"><xsl:value-of select="$txt.chemicalname.feedcoagulant"/></xsl:when>
      <xsl:when test="$t = 'bwoxidant' or $t = 'bwoxidantcost'"><xsl:value-of select="$txt.chemicalname.bwoxidant"/></xsl:when>
      <xsl:when test="$t = 'cebacid' or $t = 'cebacidcost'"><xsl:value-of select="$txt.chemicalname.cebacid"/></xsl:when>
      <xsl:when test="$t = 'cebalkali' or $t = 'cebalkalicost'"><xsl:value-of select="$txt.chemicalname.cebalkali"/></xsl:when>
      <xsl:when test="$t = 'ceboxidant' or $t = 'ceboxidantcost'"><xsl:value-of select="$txt.chemicalname.ceboxidant"/></xsl:when>
      <xsl:when test="$t = 'cipacid' or $t = 'cipacidcost'"><xsl:value-of select="$txt.chemicalname.cipacid"/></xsl:when>
      <xsl:when test="$t = 'cipalkali' or $t = 'cipalkalicost'"><xsl:value-of select="$txt.chemicalname.cipalkali"/></xsl:when>
      <xsl:when test="$t = 'cipoxidant' or $t = 'cipoxidantcost'"><xsl:value-of select="$txt.chemicalname.cipoxidant"/></xsl:when>
      <xsl:when test="$t = 'total'"><xsl:value-of select="$txt.total"/></xsl:when>
      <xsl:otherwise><xsl:value-of select="$t"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template match="chemicaltable">
    <xsl:variable name="rows" select="chemical[@type != 'total']"/>
    <xsl:variable name="u.dose"><xsl:call-template name="sharedunit"><xsl:with-param name="units" select="$rows/dosage/@unit"/></xsl:call-template></xsl:variable>
    <xsl:variable name="u.price"><xsl:call-template name="sharedunit"><xsl:with-param name="units" select="$rows/unitprice/@unit"/></xsl:call-template></xsl:variable>
    <xsl:variable name="u.concentration"><xsl:call-template name="sharedunit"><xsl:with-param name="units" select="$rows/concentrate/@unit"/></xsl:call-template></xsl:variable>
    <xsl:variable name="u.density"><xsl:call-template name="sharedunit"><xsl:with-param name="units" select="$rows/density/@unit"/></xsl:call-template></xsl:variable>
    <xsl:variable name="u.doseflow"><xsl:call-template name="sharedunit"><xsl:with-param name="units" select="$rows/doseflow/@unit"/></xsl:call-template></xsl:variable>
    <xsl:variable name="u.use"><xsl:call-template name="sharedunit"><xsl:with-param name="units" select="chemical/wastage/@unit"/></xsl:call-template></xsl:variable>
    <div class="section">
      <h2><xsl:value-of select="$txt.chemicals"/></h2>
      <table class="data">
        <tr>
          <th><xsl:value-of select="$txt.use"/></th>
          <th><xsl:value-of select="$txt.product"/></th>
          <xsl:call-template name="colhead"><xsl:with-param name="title" select="$txt.dose"/><xsl:with-param name="unit" select="$u.dose"/></xsl:call-template>
          <xsl:call-template name="colhead"><xsl:with-param name="title" select="$txt.unitprice"/><xsl:with-param name="unit" select="$u.price"/></xsl:call-template>
          <xsl:call-template name="colhead"><xsl:with-param name="title" select="$txt.concentration"/><xsl:with-param name="unit" select="$u.concentration"/></xsl:call-template>
          <xsl:call-template name="colhead"><xsl:with-param name="title" select="$txt.density"/><xsl:with-param name="unit" select="$u.density"/></xsl:call-template>
          <xsl:call-template name="colhead"><xsl:with-param name="title" select="$txt.doseflow"/><xsl:with-param name="unit" select="$u.doseflow"/></xsl:call-template>
          <xsl:call-template name="colhead"><xsl:with-param name="title" select="$txt.consumption"/><xsl:with-param name="unit" select="$u.use"/></xsl:call-template>
        </tr>
        <xsl:for-each select="$rows">
          <tr>
            <td><xsl:call-template name="chemicalname"><xsl:with-param name="t" select="@type"/></xsl:call-template></td>
            <td><xsl:value-of select="@name"/></td>
            <td class="num"><xsl:apply-templates select="dosage" mode="vu"><xsl:with-param name="shared" select="$u.dose"/></xsl:apply-templates></td>
            <td class="num"><xsl:apply-templates select="unitprice" mode="vu"><xsl:with-param name="shared" select="$u.price"/></xsl:apply-templates></td>
            <td class="num"><xsl:apply-templates select="concentrate" mode="vu"><xsl:with-param name="shared" select="$u.concentration"/></xsl:apply-templates></td>
            <td class="num"><xsl:apply-templates select="density" mode="vu"><xsl:with-param name="shared" select="$u.density"/></xsl:apply-templates></td>
            <td class="num"><xsl:apply-templates select="doseflow" mode="vu"><xsl:with-param name="shared" select="$u.doseflow"/></xsl:apply-templates></td>
            <td class="num"><xsl:apply-templates select="wastage" mode="vu"><xsl:with-param name="shared" select="$u.use"/></xsl:apply-templates></td>
          </tr>
        </xsl:for-each>
        <xsl:for-each select="chemical[@type = 'total']">
          <tr class="total">
            <td colspan="7"><xsl:value-of select="$txt.consumption.total"/></td>
            <td class="num"><xsl:apply-templates select="wastage" mode="vu"><xsl:with-param name="shared" select="$u.use"/></xsl:apply-templates></td>
          </tr>
        </xsl:for-each>
      </table>
    </div>
  </xsl:template>

  <xsl:template name="powername">
    <xsl:param name="t"/>
    <xsl:choose>
      <xsl:when test="$t = 'feedpump' or $t = 'feedpumps'"><xsl:value-of select="$txt.powername.feedpump"/></xsl:when>
      <xsl:when test="$t = 'recirclepump' or $t = 'recirclepumps'"><xsl:value-of select="$txt.powername.recirclepump"/></xsl:when>
      <xsl:when test="$t = 'backwashpump' or $t = 'bwpumps'"><xsl:value-of select="$txt.powername.backwashpump"/></xsl:when>
      <xsl:when test="$t = 'cippump' or $t = 'cippumps'"><xsl:value-of select="$txt.powername.cippump"/></xsl:when>
      <xsl:when test="$t = 'oxidantpump' or $t = 'coxdpumps'"><xsl:value-of select="$txt.powername.oxidantpump"/></xsl:when>
      <xsl:when test="$t = 'cebacidpump'"><xsl:value-of select="$txt.powername.cebacidpump"/></xsl:when>
      <xsl:when test="$t = 'ceboxidantpump'"><xsl:value-of select="$txt.powername.ceboxidantpump"/></xsl:when>
      <xsl:when test="$t = 'cebalkalipump'"><xsl:value-of select="$txt.powername.cebalkalipump"/></xsl:when>
      <xsl:when test="$t = 'cebdosepumps'"><xsl:value-of select="$txt.powername.cebdosepumps"/></xsl:when>
      <xsl:when test="$t = 'ciptankheater'"><xsl:value-of select="$txt.powername.ciptankheater"/></xsl:when>
      <xsl:when test="$t = 'compressor'"><xsl:value-of select="$txt.powername.compressor"/></xsl:when>
      <xsl:when test="$t = 'valveactuators'"><xsl:value-of select="$txt.powername.valveactuators"/></xsl:when>
      <xsl:when test="$t = 'instrumentation'"><xsl:value-of select="$txt.powername.instrumentation"/></xsl:when>
      <xsl:when test="$t = 'total'"><xsl:value-of select="$txt.total"/></xsl:when>
      <xsl:otherwise><xsl:value-of select="$t"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- The design head of a consumer and the pressure check that concerns it. -->
  <xsl:template name="headwarnings">
    <xsl:param name="t"/>
    <xsl:choose>
      <xsl:when test="$t = 'feedpump'"><xsl:text> feedpresshigh </xsl:text></xsl:when>
      <xsl:when test="$t = 'backwashpump'"><xsl:text> bwpresshigh </xsl:text></xsl:when>
      <xsl:when test="$t = 'compressor'"><xsl:text> gaspresshigh </xsl:text></xsl:when>
    </xsl:choose>
  </xsl:template>

  <xsl:template match="powertable">
    <xsl:variable name="rows" select="power[@type != 'total']"/>
    <xsl:variable name="u.head"><xsl:call-template name="sharedunit"><xsl:with-param name="units" select="$rows/pumphead/@unit"/></xsl:call-template></xsl:variable>
    <xsl:variable name="u.flow"><xsl:call-template name="sharedunit"><xsl:with-param name="units" select="$rows/pumpflow/@unit"/></xsl:call-template></xsl:variable>
    <xsl:variable name="u.power"><xsl:call-template name="sharedunit"><xsl:with-param name="units" select="$rows/pumppower/@unit"/></xsl:call-template></xsl:variable>
    <xsl:variable name="u.active"><xsl:call-template name="sharedunit"><xsl:with-param name="units" select="$rows/active/@unit"/></xsl:call-template></xsl:variable>
    <xsl:variable name="u.energy"><xsl:call-template name="sharedunit"><xsl:with-param name="units" select="power/powerconsumption/@unit"/></xsl:call-template></xsl:variable>
    <div class="section">
      <h2><xsl:value-of select="$txt.power"/></h2>
      <table class="data">
        <tr>
          <th><xsl:value-of select="$txt.consumer"/></th>
          <xsl:call-template name="colhead"><xsl:with-param name="title" select="$txt.pumpefficiency"/></xsl:call-template>
          <xsl:call-template name="colhead"><xsl:with-param name="title" select="$txt.motorefficiency"/></xsl:call-template>
          <xsl:call-template name="colhead"><xsl:with-param name="title" select="$txt.head.max"/><xsl:with-param name="unit" select="$u.head"/></xsl:call-template>
          <xsl:call-template name="colhead"><xsl:with-param name="title" select="$txt.head.design"/><xsl:with-param name="unit" select="$u.head"/></xsl:call-template>
          <xsl:call-template name="colhead"><xsl:with-param name="title" select="$txt.pumpflow"/><xsl:with-param name="unit" select="$u.flow"/></xsl:call-template>
          <xsl:call-template name="colhead"><xsl:with-param name="title" select="$txt.power"/><xsl:with-param name="unit" select="$u.power"/></xsl:call-template>
          <xsl:call-template name="colhead"><xsl:with-param name="title" select="$txt.runningtime"/><xsl:with-param name="unit" select="$u.active"/></xsl:call-template>
          <xsl:call-template name="colhead"><xsl:with-param name="title" select="$txt.specificenergy"/><xsl:with-param name="unit" select="$u.energy"/></xsl:call-template>
        </tr>
        <xsl:for-each select="$rows">
          <tr>
            <td><xsl:call-template name="powername"><xsl:with-param name="t" select="@type"/></xsl:call-template></td>
            <td class="num"><xsl:call-template name="num"><xsl:with-param name="v" select="pumpefficiency/@value1"/></xsl:call-template></td>
            <td class="num"><xsl:call-template name="num"><xsl:with-param name="v" select="pumpefficiency/@value2"/></xsl:call-template></td>
            <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="pumphead/@maximum"/><xsl:with-param name="u" select="pumphead/@unit"/><xsl:with-param name="shared" select="$u.head"/></xsl:call-template></td>
            <td class="num">
              <xsl:call-template name="value">
                <xsl:with-param name="v" select="pumphead/@design"/><xsl:with-param name="u" select="pumphead/@unit"/>
                <xsl:with-param name="w"><xsl:call-template name="headwarnings"><xsl:with-param name="t" select="@type"/></xsl:call-template></xsl:with-param>
                <xsl:with-param name="shared" select="$u.head"/>
              </xsl:call-template>
            </td>
            <td class="num"><xsl:apply-templates select="pumpflow" mode="vu"><xsl:with-param name="shared" select="$u.flow"/></xsl:apply-templates></td>
            <td class="num"><xsl:apply-templates select="pumppower" mode="vu"><xsl:with-param name="shared" select="$u.power"/></xsl:apply-templates></td>
            <td class="num"><xsl:apply-templates select="active" mode="vu"><xsl:with-param name="shared" select="$u.active"/></xsl:apply-templates></td>
            <td class="num"><xsl:apply-templates select="powerconsumption" mode="vu"><xsl:with-param name="shared" select="$u.energy"/></xsl:apply-templates></td>
          </tr>
        </xsl:for-each>
        <xsl:for-each select="power[@type = 'total']">
          <tr class="total">
            <td colspan="8"><xsl:value-of select="$txt.specificenergy.listed"/></td>
            <td class="num"><xsl:apply-templates select="powerconsumption" mode="vu"><xsl:with-param name="shared" select="$u.energy"/></xsl:apply-templates></td>
          </tr>
        </xsl:for-each>
      </table>
      <p class="legend"><xsl:value-of select="$txt.specificenergy.listed.note"/></p>
    </div>
  </xsl:template>

  <!-- ===================================================================== costs -->
  <xsl:template match="powercosttable">
    <xsl:variable name="u.energy"><xsl:call-template name="sharedunit"><xsl:with-param name="units" select="powercost/powerconsumption/@unit"/></xsl:call-template></xsl:variable>
    <xsl:variable name="u.price"><xsl:call-template name="sharedunit"><xsl:with-param name="units" select="powercost/unitprice/@unit"/></xsl:call-template></xsl:variable>
    <xsl:variable name="u.cost"><xsl:call-template name="sharedunit"><xsl:with-param name="units" select="powercost/cost/@unit"/></xsl:call-template></xsl:variable>
    <div class="section">
      <h2><xsl:value-of select="$txt.powercost"/></h2>
      <xsl:if test="@knownprice != 'true'">
        <p class="note"><xsl:value-of select="$txt.powercost.note"/></p>
      </xsl:if>
      <table class="data">
        <tr>
          <th><xsl:value-of select="$txt.consumer"/></th>
          <xsl:call-template name="colhead"><xsl:with-param name="title" select="$txt.specificenergy"/><xsl:with-param name="unit" select="$u.energy"/></xsl:call-template>
          <xsl:call-template name="colhead"><xsl:with-param name="title" select="$txt.electricityprice"/><xsl:with-param name="unit" select="$u.price"/></xsl:call-template>
          <xsl:call-template name="colhead"><xsl:with-param name="title" select="$txt.cost"/><xsl:with-param name="unit" select="$u.cost"/></xsl:call-template>
        </tr>
        <xsl:for-each select="powercost">
          <tr>
            <td><xsl:call-template name="powername"><xsl:with-param name="t" select="@type"/></xsl:call-template></td>
            <td class="num"><xsl:apply-templates select="powerconsumption" mode="vu"><xsl:with-param name="shared" select="$u.energy"/></xsl:apply-templates></td>
            <td class="num"><xsl:apply-templates select="unitprice" mode="vu"><xsl:with-param name="shared" select="$u.price"/></xsl:apply-templates></td>
            <td class="num"><xsl:apply-templates select="cost" mode="vu"><xsl:with-param name="shared" select="$u.cost"/></xsl:apply-templates></td>
          </tr>
        </xsl:for-each>
        <tr class="total">
          <td><xsl:value-of select="$txt.specificenergy.total"/></td>
          <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="$energy.total"/><xsl:with-param name="u" select="$energy.unit"/><xsl:with-param name="shared" select="$u.energy"/></xsl:call-template></td>
          <td></td><td></td>
        </tr>
        <tr class="total"><td colspan="3"><xsl:value-of select="$txt.powercost.volume"/></td><td class="num"><xsl:apply-templates select="unitpowercost" mode="vu"><xsl:with-param name="shared" select="$u.cost"/></xsl:apply-templates></td></tr>
        <tr class="total"><td colspan="3"><xsl:value-of select="$txt.powercost.day"/></td><td class="num"><xsl:apply-templates select="totalpowercost" mode="vu"><xsl:with-param name="shared" select="$u.cost"/></xsl:apply-templates></td></tr>
      </table>
    </div>
  </xsl:template>

  <xsl:template match="chemcosttable">
    <xsl:variable name="u.price"><xsl:call-template name="sharedunit"><xsl:with-param name="units" select="chemicalcost/unitprice/@unit"/></xsl:call-template></xsl:variable>
    <xsl:variable name="u.usage"><xsl:call-template name="sharedunit"><xsl:with-param name="units" select="chemicalcost/bulkusage/@unit"/></xsl:call-template></xsl:variable>
    <xsl:variable name="u.cost"><xsl:call-template name="sharedunit"><xsl:with-param name="units" select="chemicalcost/cost/@unit"/></xsl:call-template></xsl:variable>
    <div class="section">
      <h2><xsl:value-of select="$txt.chemcost"/></h2>
      <xsl:if test="totalchemicalcost/@knownprice != 'true'">
        <p class="note"><xsl:value-of select="$txt.chemcost.note"/></p>
      </xsl:if>
      <table class="data">
        <tr>
          <th><xsl:value-of select="$txt.chemical"/></th>
          <xsl:call-template name="colhead"><xsl:with-param name="title" select="$txt.unitprice"/><xsl:with-param name="unit" select="$u.price"/></xsl:call-template>
          <xsl:call-template name="colhead"><xsl:with-param name="title" select="$txt.consumption"/><xsl:with-param name="unit" select="$u.usage"/></xsl:call-template>
          <xsl:call-template name="colhead"><xsl:with-param name="title" select="$txt.cost"/><xsl:with-param name="unit" select="$u.cost"/></xsl:call-template>
        </tr>
        <xsl:for-each select="chemicalcost">
          <tr>
            <td><xsl:call-template name="chemicalname"><xsl:with-param name="t" select="@type"/></xsl:call-template></td>
            <td class="num">
              <xsl:apply-templates select="unitprice" mode="vu"><xsl:with-param name="shared" select="$u.price"/></xsl:apply-templates>
              <xsl:if test="@knownprice != 'true'"><span class="note"><xsl:value-of select="$txt.notgiven"/></span></xsl:if>
            </td>
            <td class="num"><xsl:apply-templates select="bulkusage" mode="vu"><xsl:with-param name="shared" select="$u.usage"/></xsl:apply-templates></td>
            <td class="num"><xsl:apply-templates select="cost" mode="vu"><xsl:with-param name="shared" select="$u.cost"/></xsl:apply-templates></td>
          </tr>
        </xsl:for-each>
        <tr class="total"><td colspan="3"><xsl:value-of select="$txt.chemcost.day"/></td><td class="num"><xsl:apply-templates select="totalchemicalcost" mode="vu"><xsl:with-param name="shared" select="$u.cost"/></xsl:apply-templates></td></tr>
        <tr class="total"><td colspan="3"><xsl:value-of select="$txt.chemcost.volume"/></td><td class="num"><xsl:apply-templates select="unitchemicalcost" mode="vu"><xsl:with-param name="shared" select="$u.cost"/></xsl:apply-templates></td></tr>
      </table>
    </div>
  </xsl:template>

  <xsl:template match="totalcosttable">
    <div class="section">
      <h2><xsl:value-of select="$txt.totalcost"/></h2>
      <xsl:if test="@knownprice != 'true'">
        <p class="note"><xsl:value-of select="$txt.totalcost.note"/></p>
      </xsl:if>
      <div class="columns">
        <div class="column">
          <table class="pairs">
            <xsl:call-template name="pair"><xsl:with-param name="name" select="$txt.totalcost.day"/><xsl:with-param name="node" select="cost"/></xsl:call-template>
            <xsl:call-template name="pair"><xsl:with-param name="name" select="$txt.totalcost.volume"/><xsl:with-param name="node" select="unitcost"/></xsl:call-template>
          </table>
        </div>
      </div>
    </div>
  </xsl:template>

  <!-- ===================================================================== operation tables -->
  <xsl:template match="bwparamtable">
    <div class="section">
      <h2><xsl:value-of select="$txt.intervals"/></h2>
      <table class="data narrow">
        <tr><th><xsl:value-of select="$txt.operation"/></th><th class="num"><xsl:value-of select="$txt.interval"/></th><th class="num"><xsl:value-of select="$txt.duration"/></th></tr>
        <tr>
          <td><xsl:value-of select="$txt.backwash"/></td>
          <td class="num"><xsl:apply-templates select="$r/backwash/bwfreq" mode="vu"><xsl:with-param name="w" select="' bwfreqexceeded '"/></xsl:apply-templates></td>
          <td class="num">
            <xsl:call-template name="vu">
              <xsl:with-param name="v" select="$r/backwash/duration/@bw1 + $r/backwash/duration/@bw2"/>
              <xsl:with-param name="u" select="$r/backwash/duration/@unit"/>
            </xsl:call-template>
          </td>
        </tr>
        <tr>
          <td><xsl:value-of select="$txt.airscour"/></td>
          <td class="num"><xsl:apply-templates select="$r/backwash/airfreq" mode="vu"><xsl:with-param name="w" select="' gasfreqexceeded '"/></xsl:apply-templates></td>
          <td class="num"><xsl:call-template name="value"><xsl:with-param name="v" select="$r/backwash/duration/@airinlet"/><xsl:with-param name="u" select="$r/backwash/duration/@unit"/><xsl:with-param name="w" select="' airinletdurexceeded '"/></xsl:call-template></td>
        </tr>
        <xsl:if test="$ceb.alk">
          <tr>
            <td><xsl:value-of select="$txt.ceb.alkaline"/></td>
            <td class="num"><xsl:apply-templates select="$r/ceb/alkfreq" mode="vu"/></td>
            <td class="num"><xsl:apply-templates select="$r/ceb/soakduration" mode="vu"><xsl:with-param name="w" select="' cebsoakdurexceeded '"/></xsl:apply-templates></td>
          </tr>
        </xsl:if>
        <xsl:if test="$ceb.acid">
          <tr>
            <td><xsl:value-of select="$txt.ceb.acid"/></td>
            <td class="num"><xsl:apply-templates select="$r/ceb/acdfreq" mode="vu"/></td>
            <td class="num"><xsl:apply-templates select="$r/ceb/soakduration" mode="vu"><xsl:with-param name="w" select="' cebsoakdurexceeded '"/></xsl:apply-templates></td>
          </tr>
        </xsl:if>
        <xsl:if test="$cip">
          <tr>
            <td><xsl:value-of select="$txt.cleaninplace"/></td>
            <td class="num"><xsl:apply-templates select="$r/cip/cipfreq" mode="vu"><xsl:with-param name="w" select="' cipfrqexceeded '"/></xsl:apply-templates></td>
            <td class="num"><xsl:apply-templates select="$r/cip/cleanduration" mode="vu"><xsl:with-param name="w" select="' cipdurexceeded '"/></xsl:apply-templates></td>
          </tr>
        </xsl:if>
      </table>
    </div>
  </xsl:template>

  <xsl:template match="opctable">
    <div class="section">
      <h2><xsl:value-of select="$txt.sequence"/></h2>
      <xsl:variable name="d" select="$r/backwash/duration"/>
      <table class="data narrow">
        <tr><th class="num step"><xsl:value-of select="$txt.step"/></th><th><xsl:value-of select="$txt.operation"/></th><th class="num"><xsl:value-of select="$txt.duration"/></th></tr>
        <xsl:call-template name="step"><xsl:with-param name="n" select="1"/><xsl:with-param name="name" select="$txt.step.tobackwash"/><xsl:with-param name="v" select="$d/@valveact"/><xsl:with-param name="w" select="' valveactdurexceeded '"/></xsl:call-template>
        <xsl:call-template name="step"><xsl:with-param name="n" select="2"/><xsl:with-param name="name" select="$txt.airscour"/><xsl:with-param name="v" select="$d/@airinlet"/><xsl:with-param name="w" select="' airinletdurexceeded '"/></xsl:call-template>
        <xsl:call-template name="step"><xsl:with-param name="n" select="3"/><xsl:with-param name="name" select="$txt.step.bleed"/><xsl:with-param name="v" select="$d/@bleeding"/><xsl:with-param name="w" select="' bleeddurexceeded '"/></xsl:call-template>
        <xsl:call-template name="step"><xsl:with-param name="n" select="4"/><xsl:with-param name="name" select="$txt.step.bwfirst"/><xsl:with-param name="v" select="$d/@bw1"/><xsl:with-param name="w" select="' bw1durexceeded '"/></xsl:call-template>
        <xsl:call-template name="step"><xsl:with-param name="n" select="5"/><xsl:with-param name="name" select="$txt.step.bwsecond"/><xsl:with-param name="v" select="$d/@bw2"/><xsl:with-param name="w" select="' bw2durexceeded '"/></xsl:call-template>
        <xsl:call-template name="step"><xsl:with-param name="n" select="6"/><xsl:with-param name="name" select="$txt.step.ff"/><xsl:with-param name="v" select="$d/@ff"/><xsl:with-param name="w" select="' ffdurexceeded '"/></xsl:call-template>
        <xsl:call-template name="step"><xsl:with-param name="n" select="7"/><xsl:with-param name="name" select="$txt.step.tofiltration"/><xsl:with-param name="v" select="$d/@valveact"/><xsl:with-param name="w" select="' valveactdurexceeded '"/></xsl:call-template>
      </table>
    </div>
  </xsl:template>

  <xsl:template name="step">
    <xsl:param name="n"/>
    <xsl:param name="name"/>
    <xsl:param name="v"/>
    <xsl:param name="w"/>
    <tr>
      <td class="num step"><xsl:value-of select="$n"/></td>
      <td><xsl:value-of select="$name"/></td>
      <td class="num"><xsl:call-template name="value"><xsl:with-param name="v" select="$v"/><xsl:with-param name="u" select="$r/backwash/duration/@unit"/><xsl:with-param name="w" select="$w"/></xsl:call-template></td>
    </tr>
  </xsl:template>
</xsl:stylesheet>
